// Keeps the pages' files (listed above by the build) so that a later visit works offline.
//
// Online, every file comes from the server, revalidated past the browser's HTTP cache (a file
// dated days back would otherwise be taken from it unasked), and what comes is kept: a deploy
// shows on the next load, and a copy that the browser evicted fills again by itself. The kept
// copy answers only when the server cannot be reached or fails. The calculator's files are kept
// when the worker installs; the window page's when it is first opened. A new build (any file
// changed) is a new sw.js with a new cache name: its worker fills its own cache, takes over at
// once and drops the older caches.
"use strict";

const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));
// The window page, whose files are kept once it has been opened.
const windowPage = "window.html";

/** The address a file is kept under: the page's query dropped, the calculator kept as "./". */
function keyOf(/** @type {string} */ url) {
  const address = new URL(url);
  address.search = "";
  address.hash = "";
  const scope = worker.registration.scope;
  return address.href === new URL("index.html", scope).href ? scope : address.href;
}

/** Whether the browser refused to store (its quota for the site is used up). */
function refusal(/** @type {unknown} */ error) {
  return error instanceof DOMException && error.name === "QuotaExceededError";
}

/** Says to every open page that the browser refuses to keep the files. */
async function sayRefused() {
  const pages = await worker.clients.matchAll({ type: "window", includeUncontrolled: true });
  for (const page of pages) page.postMessage({ offline: "refused" });
}

/**
 * Keeps a response. A refusal of the storage is said to the pages, not thrown: online the
 * pages work without the copy.
 */
async function keep(/** @type {string} */ key, /** @type {Response} */ response) {
  try {
    await (await caches.open(cacheName)).put(key, response);
  } catch (error) {
    if (!refusal(error)) throw error;
    await sayRefused();
  }
}

/**
 * Fetches and keeps each file the cache lacks: the calculator's, and the window page's once it
 * has been opened. Fails if the server cannot give one; stops at a refusal of the storage,
 * which it says to the pages.
 */
async function fill(/** @type {boolean} */ windowOpened) {
  try {
    const cache = await caches.open(cacheName);
    const opened = windowOpened || (await cache.match(windowKey()));
    for (const file of opened ? [...files, ...windowFiles] : files) {
      const key = keyOf(new URL(file, location.href).href);
      if (await cache.match(key)) continue;
      const response = await fetch(key, { cache: "no-cache" });
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      await cache.put(key, response);
    }
  } catch (error) {
    if (!refusal(error)) throw error;
    await sayRefused();
  }
}

/** The window page's address as kept. */
function windowKey() {
  return keyOf(new URL(windowPage, location.href).href);
}

/** Whether a page opening the window's page is among the worker's clients. */
async function windowOpen() {
  const pages = await worker.clients.matchAll({ type: "window", includeUncontrolled: true });
  return pages.some((page) => keyOf(page.url) === windowKey());
}

worker.addEventListener("install", (event) => {
  // A file the server cannot give fails the install: the worker before it (and its copy) stays.
  event.waitUntil(
    windowOpen()
      .then(fill)
      .then(() => worker.skipWaiting()),
  );
});

worker.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith("tavrino-") && name !== cacheName)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => worker.clients.claim())
      // A page of an older build, left open, offers to load this one.
      .then(() => worker.clients.matchAll({ type: "window" }))
      .then((pages) => {
        for (const page of pages) page.postMessage({ version });
      }),
  );
});

/** The server's answer, kept, or the kept copy when the server cannot be reached or fails. */
async function answer(/** @type {Request} */ request, /** @type {string} */ key) {
  /** @type {Response | undefined} */
  let response;
  try {
    // A page's own request cannot be given other options; its address can.
    response = await fetch(request.mode === "navigate" ? request.url : request, {
      cache: "no-cache",
    });
  } catch (error) {
    const kept = await caches.match(key);
    if (kept) return { response: kept, kept: Promise.resolve() };
    throw error;
  }
  if (!response.ok) {
    const kept = await caches.match(key);
    return { response: kept ?? response, kept: Promise.resolve() };
  }
  // A page the server moved: the browser goes to its new address itself (it takes no moved
  // answer to a page's own request).
  if (request.mode === "navigate" && response.redirected)
    return { response: Response.redirect(response.url), kept: Promise.resolve() };
  return { response, kept: keep(key, response.clone()) };
}

worker.addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  const key = keyOf(request.url);
  const answered = answer(request, key);
  event.respondWith(answered.then(({ response }) => response));
  // Each visit of a page, online, also fills what its copy lacks (evicted or deleted).
  const healed =
    request.mode === "navigate"
      ? answered.then(() => fill(key === windowKey()))
      : Promise.resolve();
  event.waitUntil(
    answered
      .then(({ kept }) => Promise.all([kept, healed]))
      .catch(() => {
        // Offline, or the server failed: the copy stays as it is until the next visit.
      }),
  );
});
