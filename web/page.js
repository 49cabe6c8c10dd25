// page.js: the page's side of the game, run before it starts (emscripten's JavaScript tools of Debian 12 read no
// destructuring): the data folder on the browser's own storage, the
// address's query as the game's options, sound once the player has touched the page, and the notices.
//
// The data folder (/data: the store, the settings, the analytics lines) is kept in the page's memory and copied
// to the browser's storage (IndexedDB) at the end of every frame that changed it, so that a write the game was
// told is done survives a reload or a closed tab. When the storage cannot be read, or another tab of the game
// holds it, the folder stays in memory for this visit and is never copied back: the saved copy is left as it is.

(function () {
  const folder = '/data';
  const storage = {persistent: false, dirty: false, flushing: false, again: false, failed: false};
  const started = performance.now();

  function notice(text) {
    const element = document.getElementById('notice');
    if (!element) return;
    element.textContent = text || '';
    element.hidden = !text;
  }

  function inFolder(path) {
    return typeof path === 'string' && (path === folder || path.startsWith(folder + '/'));
  }

  // Every change of a file or name below the folder marks it for the copy at the end of the frame.
  function watchFolder() {
    const watch = (name, pathOf) => {
      const call = FS[name];
      FS[name] = function () {
        const result = call.apply(this, arguments);
        if (pathOf.apply(null, arguments).some(inFolder)) storage.dirty = true;
        return result;
      };
    };
    const streamPath = fd => [(FS.getStream(fd) || {}).path];
    watch('write', stream => [stream.path]);
    watch('rename', (from, to) => [from, to]);
    watch('unlink', path => [path]);
    watch('rmdir', path => [path]);
    watch('mkdir', path => [path]);
    watch('truncate', path => [path]);
    watch('ftruncate', streamPath);
  }

  // One copy at a time; changes made while one runs are copied by the next.
  function flush() {
    if (storage.flushing) {
      storage.again = true;
      return;
    }
    storage.dirty = false;
    storage.flushing = true;
    FS.syncfs(false, error => {
      storage.flushing = false;
      if (error) {
        storage.dirty = true;  // tried again with the next change
        notice('Progress could not be saved in this browser (' + error + '): it is kept until the page is closed.');
        console.error('slidewood: saving the data folder failed:', error);
      } else if (storage.failed) {
        notice('');
      }
      storage.failed = !!error;
      if (storage.again) {
        storage.again = false;
        flush();
      }
    });
  }

  // The folder is the game's in one tab only: two tabs copying their own memory over each other would lose the
  // progress of one of them. A reload's old page lets go as it unloads.
  function holdFolder(then) {
    if (!navigator.locks || !window.AbortSignal || !AbortSignal.timeout) return then(true);
    navigator.locks
      .request('slidewood-data', {signal: AbortSignal.timeout(3000)}, () => {
        then(true);
        return new Promise(() => {});
      })
      .catch(() => then(false));
  }

  function mountFolder() {
    FS.mkdir(folder);
    addRunDependency('slidewood-data');
    holdFolder(owner => {
      if (!owner) {
        notice('Slidewood is open in another tab: what you play here is not saved.');
        removeRunDependency('slidewood-data');
        return;
      }
      FS.mount(IDBFS, {}, folder);
      FS.syncfs(true, error => {
        if (error) {
          notice('This browser does not keep Slidewood\'s progress: it lasts until the page is closed.');
          console.error('slidewood: the saved data folder cannot be read:', error);
        } else {
          storage.persistent = true;
          watchFolder();
        }
        removeRunDependency('slidewood-data');
      });
    });
  }

  // The checks' options the desktop takes on its command line, from the address: ?level=2, ?picture=3x3, ?seed=1.
  function argumentsOf(query) {
    const args = [];
    new URLSearchParams(query).forEach((value, name) => {
      if (['level', 'picture', 'seed'].includes(name)) args.push('--' + name, value);
    });
    return args;
  }

  // Browsers start sound only after a gesture; the first touch, click or key starts it (and again whenever the
  // browser has stopped it).
  function resumeSound() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }

  // Where the data folder stands: "saved" in the browser's storage, "saving" while a change is on its way there,
  // "memory" when it lasts only as long as the page.
  Module.storage = () => !storage.persistent ? 'memory' : storage.dirty || storage.flushing ? 'saving' : 'saved';
  Module.arguments = argumentsOf(location.search);
  Module.canvas = document.getElementById('canvas');
  Module.preRun = [].concat(Module.preRun || [], mountFolder);
  Module.print = text => console.log(text);
  Module.printErr = text => console.warn(text);
  // The frames shown so far, and when the first one was: for a check to wait on, or anyone to read.
  Module.frames = 0;
  Module.postMainLoop = function () {
    Module.frames++;
    if (!Module.firstFrameMs) {
      Module.firstFrameMs = performance.now();
      document.body.classList.add('running');
      console.log('slidewood: first frame ' + Math.round(Module.firstFrameMs) + ' ms after navigation, ' +
                  Math.round(Module.firstFrameMs - started) + ' ms after the script');
    }
    if (storage.dirty && storage.persistent) flush();
  };
  // What changed is saved at once, not at the end of a frame that may never come: the page is hidden or goes.
  Module.saveNow = () => {
    if (storage.dirty && storage.persistent) flush();
  };
  window.addEventListener('pagehide', event => {
    // A page kept for the back button comes back as it was; one that goes is closed, as a phone closes a game.
    if (!event.persisted && Module._slidewood_page_closes) Module._slidewood_page_closes();
    Module.saveNow();
  });
  Module.onAbort = what => notice('Slidewood stopped: ' + what);
  for (const name of ['pointerup', 'touchend', 'keydown', 'click'])
    window.addEventListener(name, resumeSound, {capture: true, passive: true});
  Module.canvas.addEventListener('contextmenu', event => event.preventDefault());
})();
