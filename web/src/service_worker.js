// The page's service worker: it keeps the page's files in a cache when it is
// installed, so that after one visit the page opens with no network. The
// build puts PRECACHE in front of this: the files' list and a version taken
// from their contents, so that a new build replaces the old cache.
/* global PRECACHE */
const CACHE = `rovnice-${PRECACHE.version}`;

self.addEventListener("install", (event) => {
  const files = PRECACHE.files.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(files))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  const old = (names) => names.filter((name) => name.startsWith("rovnice-") && name !== CACHE);
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(old(names).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The network first, so that a page served anew is seen at once; the cache
// where the network fails.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const cached = () =>
    caches
      .open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((response) => response ?? Response.error());
  event.respondWith(fetch(event.request).catch(cached));
});
