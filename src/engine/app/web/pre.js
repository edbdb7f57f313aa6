// Runs in the page before the program starts (emcc --pre-js): the program's arguments from the
// page's address, the console as the log, the stored-progress folder, sound and full screen on the
// first touch.

(function () {
  var params = new URLSearchParams(window.location.search);
  // The data folder is the IndexedDB-backed one mounted below.
  var args = ['--data-dir', '/duskveil'];
  // ?autoplay lets the bot play (levels 1-10), ?autoplay=1-3 the levels given.
  if (params.has('autoplay')) {
    args.push('--autoplay');
    if (params.get('autoplay')) args.push('--levels', params.get('autoplay'));
  }
  // ?lang=ja: play in another language than the browser's; ?level=N: a development start level;
  // ?seed=N: the game's random seed.
  if (params.get('lang')) args.push('--lang', params.get('lang'));
  if (params.get('level')) args.push('--level', params.get('level'));
  if (params.get('seed')) args.push('--seed', params.get('seed'));
  Module.arguments = (Module.arguments || []).concat(args);

  // The program writes its log to stderr as "[level] text"; each level goes to its console method.
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) {
    if (text.startsWith('[error]')) console.error(text);
    else if (text.startsWith('[warning]')) console.warn(text);
    else console.log(text);
  };

  // The notch and rounded corners, as the page's CSS sees them (left, top, right, bottom), in CSS pixels.
  Module.safeAreaInset = function (side) {
    var probe = document.getElementById('safe-area');
    if (!probe) return 0;
    var style = getComputedStyle(probe);
    var value = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom][side];
    return parseFloat(value) || 0;
  };

  // Stored progress: /duskveil lives in memory and is copied to IndexedDB after every save (the
  // engine's StoreSync); here it is filled from IndexedDB before the program starts.
  Module.preRun = (Module.preRun || []).concat([function () {
    FS.mkdir('/duskveil');
    FS.mount(IDBFS, {}, '/duskveil');
    addRunDependency('stored-progress');
    FS.syncfs(true, function (error) {
      if (error) console.error('[error] [Preferences] cannot read the stored progress from the browser: ' + error);
      removeRunDependency('stored-progress');
    });
  }]);

  // Browsers keep sound off until the player touches the page: every gesture (touchend, pointerup
  // and keydown count as one; touchstart does not) wakes a sleeping sound. The first touch also
  // takes a phone to full screen, held upright (?fullscreen=0 stays in the page).
  var askedForFullScreen = params.get('fullscreen') === '0';
  function onGesture(event) {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running') context.resume();
    var touch = event.type === 'touchend' || event.pointerType === 'touch';
    if (touch && !askedForFullScreen && document.documentElement.requestFullscreen) {
      askedForFullScreen = true;
      document.documentElement.requestFullscreen({ navigationUI: 'hide' }).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
      }).catch(function () { /* the browser said no; the page still fills the window */ });
    }
  }
  ['touchend', 'pointerup', 'keydown'].forEach(function (name) {
    window.addEventListener(name, onGesture, true);
  });
})();
