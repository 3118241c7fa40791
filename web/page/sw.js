// The service worker: keeps the whole site for offline play after the first visit. Its version
// and list are written by the build (web/make_site.py); a build that changed any file changes
// this file, so the browser installs the new one beside the old on a visit and the next visit
// plays it. Requests are answered from the cache of this version, else from the network.
"use strict";
const kVersion = "@VERSION@";
const kCache = "corneroffice-" + kVersion;
const kFiles = [@FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles.map((f) => new Request(f, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("corneroffice-") && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(kCache).then((cache) => cache.match(event.request, { ignoreSearch: true })
    .then((hit) => hit || fetch(event.request))));
});
