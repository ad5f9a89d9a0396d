// The page's weight (every file a first visit loads) and its first render in headless
// Chromium from a local server: the median of fresh loads, each in a new browser profile.
//   node bench/web_page.mjs [loads]      (scripts/web bench)
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { launch, serve, site } from "../tests/web/browser.mjs";

const loads = Number(process.argv[2] ?? 9);
const files = readdirSync(site).filter((name) => statSync(join(site, name)).isFile());
const bytes = Object.fromEntries(files.map((name) => [name, statSync(join(site, name)).size]));

const server = await serve();
const renders = [];
const fetched = new Set();
try {
  for (let i = 0; i < loads; ++i) {
    const browser = await launch();
    const page = await browser.newPage();
    page.on("response", (response) => fetched.add(new URL(response.url()).pathname.slice(1) || "index.html"));
    await page.goto(server.url, { waitUntil: "load" });
    await page.waitForFunction(() => !document.getElementById("Form1").hasAttribute("aria-busy"));
    renders.push(await page.evaluate(() => ({
      paint: performance.getEntriesByName("first-contentful-paint")[0].startTime,
      ready: performance.now(),
    })));
    await browser.close();
  }
} finally {
  server.stop();
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const loaded = files.filter((name) => fetched.has(name) && name !== "sw.js");
let total = 0;
for (const name of loaded) {
  total += bytes[name];
  console.log(`${name.padEnd(24)} ${String(bytes[name]).padStart(8)} bytes`);
}
console.log(`${"page weight".padEnd(24)} ${String(total).padStart(8)} bytes (${(total / 1024).toFixed(1)} KiB)`);
console.log(`first contentful paint   ${median(renders.map((r) => r.paint)).toFixed(0)} ms (median of ${loads})`);
console.log(`module ready             ${median(renders.map((r) => r.ready)).toFixed(0)} ms (median of ${loads})`);
