// Keeps the site for offline use (the service worker, sw.js) and tells the visitor the two
// things of it that are theirs to know: that a new version came while the page was open, with a
// button that loads it, and that the browser refuses to keep the files (its storage for the
// site is full), so the page will not open offline; it still computes online. Each is said once.
"use strict";

(() => {
  if (!("serviceWorker" in navigator)) return;
  const service = navigator.serviceWorker;
  // The build this page is, written by the build into its head; the worker says its own.
  const version = /** @type {HTMLMetaElement | null} */ (
    document.querySelector('meta[name="tavrino-version"]')
  )?.content;
  /** @type {Set<string>} */
  const said = new Set();

  // A bar along the bottom edge, over the page, so that neither page's layout moves.
  function say(/** @type {string} */ text, /** @type {HTMLButtonElement | null} */ button) {
    if (said.has(text)) return;
    said.add(text);
    const bar = document.createElement("div");
    bar.className = "site-note";
    bar.setAttribute("role", "status");
    bar.style.cssText =
      "position:fixed;inset:auto 0.5rem 0.5rem;z-index:10;max-width:40rem;margin:0 auto;" +
      "display:flex;flex-wrap:wrap;" +
      "gap:0.5rem 1rem;align-items:center;padding:0.75rem 1rem;border:1px solid;" +
      "border-radius:0.5rem;background:Canvas;color:CanvasText;" +
      "font:1rem/1.5 system-ui,sans-serif;box-shadow:0 0.125rem 0.5rem #0004";
    const message = document.createElement("p");
    message.style.margin = "0";
    const close = document.createElement("button");
    close.type = "button";
    close.textContent = "閉じる";
    close.addEventListener("click", () => bar.remove());
    for (const each of [button, close]) {
      if (each) each.style.cssText = "min-height:2.75rem;padding:0 1rem;font:inherit";
    }
    bar.append(message, ...(button ? [button] : []), close);
    document.body.append(bar);
    // Written once the live region is in the page, so that a screen reader tells it.
    setTimeout(() => {
      message.textContent = text;
    }, 100);
  }

  function sayRefused() {
    say(
      "この端末に保存できないため、オフラインでは使えません。インターネットにつながっていれば、このまま計算できます。",
      null,
    );
  }

  service.addEventListener("message", ({ data }) => {
    if (data?.offline === "refused") sayRefused();
    // A worker of another build has taken over: this page is of the older one.
    else if (typeof data?.version === "string" && version && data.version !== version) {
      const load = document.createElement("button");
      load.type = "button";
      load.textContent = "新しい版を読み込む";
      load.addEventListener("click", () => location.reload());
      say("新しい版があります。", load);
    }
  });
  service.startMessages();

  // Registering fetches every file the page has not loaded yet: once the page has loaded.
  addEventListener(
    "load",
    () => {
      service.register("sw.js").then(
        (registration) => {
          // A page left open (a home-screen app kept in the background) looks for a new
          // version whenever it is shown again.
          document.addEventListener("visibilitychange", () => {
            if (document.visibilityState === "visible") registration.update().catch(() => {});
          });
        },
        (/** @type {unknown} */ error) => {
          // The worker's own record is storage too; without a secure origin there is no worker.
          if (error instanceof DOMException && error.name === "QuotaExceededError") sayRefused();
          else if (isSecureContext) storageFull().then((full) => full && sayRefused());
        },
      );
    },
    { once: true },
  );

  // Whether the site's storage is about full, for a registration refused without saying why.
  async function storageFull() {
    if (!navigator.storage?.estimate) return false;
    const { usage = 0, quota = Infinity } = await navigator.storage.estimate();
    return quota - usage < 64 * 1024;
  }
})();
