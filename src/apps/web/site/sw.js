// Keeps the whole site in the browser's cache so the game plays offline after one visit.
// scripts/web.sh fills in the version (a digest of the site) and the list of files; a new
// version fetches everything afresh and drops the old copy.
'use strict';
var CACHE = 'tevik-@VERSION@';
var FILES = [@FILES@];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The cached copy first; the network only for what is not in it. The address's query (the
// language) does not change the files.
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});

// A tap on the list-done notification brings the game back.
self.addEventListener('notificationclick', function (event) {
  event.notification.close();
  event.waitUntil(self.clients.matchAll({ type: 'window' }).then(function (windows) {
    if (windows.length) return windows[0].focus();
    return self.clients.openWindow('./');
  }));
});
