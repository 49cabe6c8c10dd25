// storage.js: the game's data folder (/data: the store, the settings, the analytics lines) on the browser's storage.
//
// The folder lives in the page's memory. At the end of every frame that changed it, the changed files are copied
// to IndexedDB, so that a write the game was told is done survives a reload or a closed tab. A copy takes a moment,
// which a page that goes may not be given: so when the page is hidden or goes, what is not yet in IndexedDB is also
// written at once to the page's local storage, which a page writes before it goes on, and the next start puts it
// back. When IndexedDB cannot be read, or another tab of the game holds the folder, the folder stays in memory for
// this visit and nothing is copied back: the saved copy is left as it is.
//
// (Debian 12's emscripten tools read no destructuring or spreading in these scripts.)
(function () {
  const folder = '/data';
  const keptKey = 'slidewood-unsaved';
  const state = {
    persistent: false,
    changed: new Set(),  // files changed since the last copy began
    sending: new Set(),  // the files of the copy under way
    copying: false,
    again: false,
    failed: false,
    copies: 0,   // copies begun
    keptAt: -1,  // the copies begun when the kept changes were written to local storage; -1: none are kept
  };

  function inFolder(path) {
    return typeof path === 'string' && (path === folder || path.startsWith(folder + '/'));
  }

  // Every change of a file or a name below the folder is noted for the next copy.
  function watchFolder() {
    const watch = (name, pathsOf) => {
      const call = FS[name];
      FS[name] = function () {
        const result = call.apply(this, arguments);
        pathsOf.apply(null, arguments).forEach(path => {
          if (inFolder(path)) state.changed.add(path);
        });
        return result;
      };
    };
    watch('write', stream => [stream.path]);
    watch('rename', (from, to) => [from, to]);
    watch('unlink', path => [path]);
    watch('truncate', path => [typeof path === 'string' ? path : FS.getPath(path)]);
    watch('ftruncate', fd => [(FS.getStream(fd) || {}).path]);
  }

  // One copy at a time; what changes while one runs goes with the next.
  function copy() {
    if (state.copying) {
      state.again = true;
      return;
    }
    state.sending = state.changed;
    state.changed = new Set();
    state.copying = true;
    const number = ++state.copies;
    FS.syncfs(false, error => {
      state.copying = false;
      if (error) {
        state.sending.forEach(path => state.changed.add(path));  // tried again at the next change
        Module.notice('Progress could not be saved in this browser (' + error + '): it is kept while the page is open.');
        console.error('slidewood: saving the data folder failed:', error);
      } else {
        // A copy begun after the kept changes were written holds them all (it copies every newer file).
        if (state.keptAt >= 0 && number > state.keptAt) {
          localStorage.removeItem(keptKey);
          state.keptAt = -1;
        }
        if (state.failed) Module.notice('');
      }
      state.failed = !!error;
      state.sending = new Set();
      if (state.again) {
        state.again = false;
        if (state.changed.size) copy();
      }
    });
  }

  function base64Of(bytes) {
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    return btoa(text);
  }

  function bytesOf(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  // What is not yet in IndexedDB (with what an earlier keeping holds) written to local storage at once: each file
  // whole, or null for one that is gone.
  function keep() {
    const paths = new Set();
    const earlier = localStorage.getItem(keptKey);
    if (earlier) Object.keys(JSON.parse(earlier)).forEach(path => paths.add(path));
    state.changed.forEach(path => paths.add(path));
    state.sending.forEach(path => paths.add(path));
    if (!paths.size) return;
    const files = {};
    paths.forEach(path => {
      const found = FS.analyzePath(path);
      files[path] = found.exists && FS.isFile(found.object.mode) ? base64Of(FS.readFile(path)) : null;
    });
    try {
      localStorage.setItem(keptKey, JSON.stringify(files));
      state.keptAt = state.copies;
    } catch (error) {
      console.error('slidewood: the last changes could not be kept:', error);
    }
  }

  // The changes kept when the page last went, over what IndexedDB holds; the first copy takes them there.
  function putBack() {
    const text = localStorage.getItem(keptKey);
    if (!text) return;
    let files = {};
    try {
      files = JSON.parse(text);
    } catch (error) {
      console.error('slidewood: the kept changes cannot be read:', error);
    }
    Object.keys(files).forEach(path => {
      if (!inFolder(path)) return;
      if (files[path] === null) {
        if (FS.analyzePath(path).exists) FS.unlink(path);
      } else {
        FS.writeFile(path, bytesOf(files[path]));
      }
    });
    state.keptAt = 0;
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
        Module.notice('Slidewood is open in another tab: what you play here is not saved.');
        removeRunDependency('slidewood-data');
        return;
      }
      const read = error => {
        if (error) {
          Module.notice('This browser does not keep Slidewood\'s progress: it lasts while the page is open.');
          console.error('slidewood: the saved data folder cannot be read:', error);
        } else {
          state.persistent = true;
          watchFolder();
          putBack();
        }
        removeRunDependency('slidewood-data');
      };
      // Emscripten's IndexedDB file system stops the whole program in a browser without IndexedDB (switched off,
      // or a private window of some): it is not asked for there.
      if (!window.indexedDB) return read('there is no IndexedDB');
      FS.mount(IDBFS, {}, folder);
      FS.syncfs(true, read);
    });
  }

  Module.preRun = [].concat(Module.preRun || [], mountFolder);
  // At the end of each frame.
  Module.copyChanges = () => {
    if (state.persistent && state.changed.size) copy();
  };
  // The page is hidden or goes: copy now, and keep what is not yet copied.
  Module.saveNow = () => {
    if (!state.persistent) return;
    if (state.changed.size) copy();
    keep();
  };
  // Where the data folder stands: "saved" in the browser's storage, "saving" while a change is on its way there,
  // "memory" when it lasts only while the page is open.
  Module.storage = () => !state.persistent ? 'memory' : state.changed.size || state.copying ? 'saving' : 'saved';
})();
