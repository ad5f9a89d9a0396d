// The site's weight (every file) and, for each of its two pages, the bytes it loads and its first
// render in headless Chromium from a local server: the calculator opened with a comparison in
// its address (so that it loads its module at once), and the designed window's page. Each load
// opens the page in a fresh browser context (no cache, no service worker) of a running, idle
// browser, as a visitor's browser is already running; a page of one paragraph, loaded the same
// way, gives the floor that the browser itself sets. The browser is the tests' (launch()),
// without the pop-up pages of its address bar.
//   node bench/web_page.mjs [loads]      (after scripts/web)
import { mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout } from "node:timers/promises";
import { launch, serve, site } from "../tests/web/browser.mjs";

const loads = Number(process.argv[2] ?? 15);
const settleMs = 1000;

const files = readdirSync(site).filter((name) => statSync(join(site, name)).isFile());
let total = 0;
for (const name of files.sort()) {
  const bytes = statSync(join(site, name)).size;
  total += bytes;
  console.log(`${name.padEnd(24)} ${String(bytes).padStart(8)} bytes`);
}
console.log(
  `${"site weight".padEnd(24)} ${String(total).padStart(8)} bytes (${(total / 1024).toFixed(1)} KiB)`,
);

const floorFolder = mkdtempSync(join(tmpdir(), "tavrino-floor-"));
writeFileSync(
  join(floorFolder, "index.html"),
  '<!DOCTYPE html><html lang="ja"><title>-</title><p>タイヤ</p></html>',
);

// First contentful paint, the moment the module is ready (ms from the navigation) and the bytes
// the page loaded until then.
async function load(browser, url, ready) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(url, { waitUntil: "load" });
    await page.waitForFunction(ready);
    const result = await page.evaluate(() => ({
      paint: performance.getEntriesByName("first-contentful-paint")[0].startTime,
      ready: performance.now(),
      bytes: [
        ...performance.getEntriesByType("navigation"),
        ...performance.getEntriesByType("resource"),
      ].reduce((sum, entry) => sum + entry.encodedBodySize, 0),
    }));
    // A worker keeps the list of what it loaded (the calculator's module) in its own timeline.
    for (const worker of page.workers()) {
      result.bytes += await worker.evaluate(() =>
        performance
          .getEntriesByType("resource")
          .reduce((sum, entry) => sum + entry.encodedBodySize, 0),
      );
    }
    return result;
  } finally {
    await context.close();
  }
}

// Run in the page, so each stands alone.
const painted = () => performance.getEntriesByName("first-contentful-paint").length > 0;
const pages = {
  calculator: {
    path: "?std=195/65R15&cmp=205/55R16&speed=100",
    ready: () =>
      performance.getEntriesByName("first-contentful-paint").length > 0 &&
      document.getElementById("calculator").hasAttribute("data-ready"),
  },
  window: {
    path: "window.html",
    ready: () =>
      performance.getEntriesByName("first-contentful-paint").length > 0 &&
      !document.getElementById("Form1").hasAttribute("aria-busy"),
  },
};

const [server, floorServer] = await Promise.all([serve(), serve(floorFolder)]);
const loaded = Object.fromEntries(Object.keys(pages).map((name) => [name, []]));
const floorLoads = [];
try {
  for (let i = 0; i < loads; ++i) {
    // A browser for each round: one that has opened many contexts grows slow and then fails.
    const browser = await launch();
    try {
      await load(browser, floorServer.url, painted); // the browser's own first load, not counted
      await setTimeout(settleMs); // the browser's start-up work done, as in a browser in use
      const order = ["floor", ...Object.keys(pages)];
      if (i % 2) order.reverse();
      for (const which of order) {
        if (which === "floor") floorLoads.push(await load(browser, floorServer.url, painted));
        else
          loaded[which].push(
            await load(browser, server.url + pages[which].path, pages[which].ready),
          );
      }
    } finally {
      await browser.close();
    }
  }
} finally {
  server.stop();
  floorServer.stop();
  rmSync(floorFolder, { recursive: true, force: true });
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (values) => `${median(values).toFixed(0).padStart(4)} ms`;
for (const [name, runs] of Object.entries(loaded)) {
  console.log(`${name}: loads ${(runs[0].bytes / 1024).toFixed(1)} KiB`);
  console.log(`  first contentful paint ${ms(runs.map((l) => l.paint))} (median of ${loads})`);
  console.log(`  module ready           ${ms(runs.map((l) => l.ready))}`);
}
console.log(
  `one-paragraph page       ${ms(floorLoads.map((l) => l.paint))} first contentful paint`,
);
