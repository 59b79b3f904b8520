// Keeps the game's files so that it starts offline once it has been loaded. The network
// comes first, so a new version is picked up whenever there is a connection; a server that
// answers with an error (overloaded, a captive portal's refusal) is no better than none, so
// the kept copy is served then too.
"use strict";

const CACHE = "leapling";
const FILES = [
  "./", "index.html", "page.css", "page.js", "manifest.webmanifest",
  "leapling.js", "leapling.wasm", "leapling.data", "leapling-later.js", "leapling-later.data",
  "icon-192.png", "icon-512.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

const kept = (request) => caches.match(request, { ignoreSearch: true });

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (!response.ok) return kept(event.request).then((copy) => copy || response);
        const copy = response.clone();
        caches.open(CACHE).then((cache) => cache.put(event.request, copy));
        return response;
      })
      .catch(() => kept(event.request)),
  );
});
