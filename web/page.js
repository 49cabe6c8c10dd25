// page.js: the page's side of the game, run before it starts: the address's query as the game's options, the
// notices, sound once the player has touched the page, the frames' count, the game scene's first frame, and the
// page's going.
//
// (Debian 12's emscripten tools read no destructuring or spreading in these scripts.)
(function () {
  const started = performance.now();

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

  // A line above the game, or none for an empty text.
  Module.notice = text => {
    const element = document.getElementById('notice');
    if (!element) return;
    element.textContent = text || '';
    element.hidden = !text;
  };
  Module.arguments = argumentsOf(location.search);
  Module.canvas = document.getElementById('canvas');
  Module.print = text => console.log(text);
  Module.printErr = text => console.warn(text);
  Module.onAbort = what => Module.notice('Slidewood stopped: ' + what);
  // The frames shown so far, and when the first one was: for a check to wait on, or anyone to read.
  Module.frames = 0;
  Module.postMainLoop = () => {
    Module.frames++;
    if (!Module.firstFrameMs) {
      Module.firstFrameMs = performance.now();
      document.body.classList.add('running');
      console.log('slidewood: first frame ' + Math.round(Module.firstFrameMs) + ' ms after navigation, ' +
                  Math.round(Module.firstFrameMs - started) + ' ms after the script');
    }
    Module.copyChanges();
  };
  // The game scene's first frame, after the loading screen's (and an opening advertisement's, if one came).
  Module.gameShown = () => {
    Module.gameFrameMs = performance.now();
    Module.gameFrame = Module.frames + 1;
    console.log('slidewood: the game ' + Math.round(Module.gameFrameMs) + ' ms after navigation, in frame ' +
                Module.gameFrame);
  };
  for (const name of ['pointerup', 'touchend', 'keydown', 'click'])
    window.addEventListener(name, resumeSound, {capture: true, passive: true});
  Module.canvas.addEventListener('contextmenu', event => event.preventDefault());
  // A page that goes is closed, as a phone closes a game (the game stores its unfinished board); one kept for the
  // back button (persisted) is only hidden, and comes back as it was. A frozen page may never run again.
  window.addEventListener('pagehide', event => {
    if (!event.persisted && Module._slidewood_page_closes) Module._slidewood_page_closes();
    Module.saveNow();
  });
  document.addEventListener('freeze', () => Module.saveNow());
})();
