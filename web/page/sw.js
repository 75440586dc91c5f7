// Keeps the page and the engine for use without a network. The build names
// the cache after the files' contents, so a new build installs a new cache
// whole and the old one goes: the page and its engine always match.
const CACHE = 'tanikon-@VERSION@';
const FILES = ['./', 'index.html', 'style.css', 'app.js', 'tanikon.js', 'tanikon.wasm', 'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('tanikon-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // index.html?q=…: the question is the page's business; the file is the same.
  const key = request.mode === 'navigate' ? new URL('index.html', location.href).href : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key, { ignoreSearch: request.mode === 'navigate' }))
    .then((cached) => cached || fetch(request)));
});
