// The page's half of the browser game, run before the game's own script starts: the saved
// folder in IndexedDB, the canvas, the back gesture, sound unlocking, notifications and the
// offline cache. The game reaches it through Module.tevik* and calls _tevik_suspend/_tevik_back.
(function () {
  'use strict';
  var SAVES = '/data';

  // --lang from the address (?lang=tr or ?lang=en); the browser's language otherwise.
  var lang = new URLSearchParams(location.search).get('lang');
  Module.arguments = lang === 'tr' || lang === 'en' ? ['--lang', lang] : [];
  Module.canvas = document.getElementById('canvas');
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };
  Module.preRun = (Module.preRun || []).concat([loadSaves]);

  // --- Saves ---------------------------------------------------------------------------------
  // The game writes its folder in memory; every change is copied to IndexedDB right after the
  // script that made it (a whole save is written within one frame, and one copy is one
  // IndexedDB transaction, so the stored folder always holds a whole save).
  var syncing = false, syncAgain = false, syncQueued = false;
  Module.tevikStores = 0;
  Module.tevikSaving = function () { return syncing || syncQueued; };

  function loadSaves() {
    FS.mkdir(SAVES);
    FS.mount(IDBFS, {}, SAVES);
    addRunDependency('tevik-saves');
    FS.syncfs(true, function (error) {
      if (error) console.warn('tevik: the saved game could not be read from the browser: ' + error);
      watchSaves();
      removeRunDependency('tevik-saves');
    });
  }

  function storeSaves() {
    syncQueued = false;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('tevik: the game could not be saved in the browser: ' + error);
      else Module.tevikStores++;
      if (syncAgain) { syncAgain = false; storeSaves(); }
    });
  }

  function changed(path) {
    if (typeof path !== 'string' || (path !== SAVES && path.indexOf(SAVES + '/') !== 0)) return;
    if (syncQueued) return;
    syncQueued = true;
    queueMicrotask(storeSaves);
  }

  // Notes every change under the saved folder, whatever writes it.
  function watchSaves() {
    ['rename', 'unlink', 'rmdir', 'mkdir', 'truncate', 'symlink'].forEach(function (name) {
      var original = FS[name];
      FS[name] = function (path, other) {
        var result = original.apply(this, arguments);
        changed(path);
        if (name === 'rename' || name === 'symlink') changed(other);
        return result;
      };
    });
    var write = FS.write, open = FS.open;
    FS.write = function (stream) {
      var result = write.apply(this, arguments);
      changed(stream.path);
      return result;
    };
    FS.open = function (path, flags) {
      var stream = open.apply(this, arguments);
      var writes = typeof flags === 'string' ? /[wa+]/.test(flags) : (flags & 3) !== 0;
      if (writes) changed(stream.path);
      return stream;
    };
  }

  // Hidden or closing: the game saves what is pending at once.
  function suspend() {
    if (Module._tevik_suspend) Module._tevik_suspend();
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') suspend();
  });
  window.addEventListener('pagehide', suspend);

  // --- Back gesture --------------------------------------------------------------------------
  // A history entry of our own sits on top while playing; going back takes it off, and the game
  // gets its back key instead of the page being left. Browsers skip entries added without a
  // tap, so it is put back on the next tap or key.
  // After a reload the page may already stand on its own entry.
  var guarded = !!(history.state && history.state.tevik);
  function guard() {
    if (guarded) return;
    history.pushState({ tevik: true }, '');
    guarded = true;
  }
  window.addEventListener('popstate', function () {
    guarded = false;
    if (Module._tevik_back) Module._tevik_back();
  });

  // --- Taps ----------------------------------------------------------------------------------
  // Phones unlock sound only on the end of a tap, not on its start, where SDL listens.
  function afterTap() {
    guard();
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== 'running') audio.resume();
    notifications.askIfWanted();
  }
  ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (name) {
    document.addEventListener(name, afterTap, true);
  });

  // --- Notifications -------------------------------------------------------------------------
  // Shown while the page is open but hidden. Permission is asked on a tap after the game first
  // plans one; refusing it, or a browser without notifications, only means none are shown.
  var LONGEST_TIMER_MS = 0x3fffffff;
  var notifications = {
    timers: [],
    wanted: false,
    asked: false,
    supported: function () { return typeof Notification !== 'undefined'; },
    schedule: function (tag, title, text, delayMs) {
      this.wanted = true;
      var due = Date.now() + delayMs, self = this;
      (function arm() {
        var left = due - Date.now();
        if (left > 0) self.timers.push(setTimeout(arm, Math.min(left, LONGEST_TIMER_MS)));
        else self.show(tag, title, text);
      })();
    },
    cancelScheduled: function () {
      this.timers.forEach(clearTimeout);
      this.timers = [];
    },
    cancelShown: function () {
      if (!('serviceWorker' in navigator)) return;
      navigator.serviceWorker.getRegistration().then(function (registration) {
        if (!registration) return;
        return registration.getNotifications().then(function (shown) {
          shown.forEach(function (notification) { notification.close(); });
        });
      }).catch(function () {});
    },
    show: function (tag, title, text) {
      if (!this.supported() || Notification.permission !== 'granted') return;
      if (document.visibilityState === 'visible') return;
      var options = { body: text, tag: tag, icon: 'icon-192.png', badge: 'icon-192.png' };
      // Phones show notifications only through the service worker.
      var viaWorker = 'serviceWorker' in navigator ? navigator.serviceWorker.getRegistration() : Promise.resolve();
      viaWorker.then(function (registration) {
        if (registration) return registration.showNotification(title, options);
        new Notification(title, options);
      }).catch(function (error) { console.warn('tevik: notification not shown: ' + error); });
    },
    askIfWanted: function () {
      if (!this.wanted || this.asked || !this.supported() || Notification.permission !== 'default') return;
      this.asked = true;
      try {
        var asking = Notification.requestPermission();
        if (asking && asking.catch) asking.catch(function () {});
      } catch (error) { /* an old browser's callback form: nothing to wait for */ }
    }
  };
  Module.tevikNotifications = notifications;

  // --- What the game tells the page -----------------------------------------------------------
  function notice(text, action) {
    var box = document.getElementById('notice');
    box.textContent = text;
    box.hidden = false;
    if (action) box.onclick = action;
  }
  Module.tevikFault = function (text) {
    console.error('tevik: ' + text);
    notice('Tevik: ' + text);
  };
  // The game quits on the back key of its main screen, as a phone app closes: once the last
  // save is stored the page goes back to where the player came from (an installed app that
  // has no such page keeps the notice, which starts the game again).
  Module.tevikEnded = function () {
    notice('\u21bb', function () { location.reload(); });
    (function leaveWhenSaved() {
      if (Module.tevikSaving()) { setTimeout(leaveWhenSaved, 50); return; }
      history.go(guarded ? -2 : -1);
    })();
  };

  // --- Offline -------------------------------------------------------------------------------
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('tevik: no offline copy: ' + error);
      });
    });
  }
})();
