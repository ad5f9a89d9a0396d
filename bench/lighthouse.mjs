// Lighthouse (npm, mobile defaults: a mid-range phone on slow 4G, its CPU slowed 4x) on the
// page served from build/web/, in Debian's Chromium: the median of several runs of each
// category's score, total blocking time, largest contentful paint and the bytes the page loads.
// A 2-core machine runs slow and noisy, hence the median.
//   node bench/lighthouse.mjs [runs] [page]     (after scripts/web; npm ci in bench/ first)
//   node bench/lighthouse.mjs 3 window.html
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import { serve } from "../tests/web/browser.mjs";

const runs = Number(process.argv[2] ?? 3);
const path = process.argv[3] ?? "";
const categories = ["performance", "accessibility", "best-practices", "seo"];
const audits = {
  "total-blocking-time": (value) => `${value.toFixed(0)} ms`,
  "largest-contentful-paint": (value) => `${value.toFixed(0)} ms`,
  "first-contentful-paint": (value) => `${value.toFixed(0)} ms`,
  "total-byte-weight": (value) => `${(value / 1024).toFixed(1)} KiB`,
};

const server = await serve();
const results = [];
try {
  for (let run = 0; run < runs; ++run) {
    const chrome = await chromeLauncher.launch({
      chromePath: process.env.CHROME_PATH ?? "/usr/bin/chromium",
      chromeFlags: [
        "--headless",
        "--no-sandbox",
        "--disable-gpu",
        "--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup",
      ],
    });
    try {
      const { lhr } = await lighthouse(server.url + path, {
        port: chrome.port,
        output: "json",
        logLevel: "error",
      });
      const result = {};
      for (const name of categories) result[name] = Math.round(lhr.categories[name].score * 100);
      for (const name of Object.keys(audits)) result[name] = lhr.audits[name].numericValue;
      const failed = Object.values(lhr.audits)
        .filter(
          (audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode === "binary",
        )
        .map((audit) => audit.id);
      results.push(result);
      console.log(
        `run ${run + 1}: ${categories.map((name) => `${name} ${result[name]}`).join(", ")}` +
          `, total blocking time ${audits["total-blocking-time"](result["total-blocking-time"])}` +
          (failed.length ? `; failed: ${failed.join(", ")}` : ""),
      );
    } finally {
      await chrome.kill();
    }
  }
} finally {
  server.stop();
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(`median of ${runs} (${path || "index"}):`);
for (const name of categories)
  console.log(`  ${name.padEnd(26)} ${median(results.map((result) => result[name]))}`);
for (const [name, format] of Object.entries(audits)) {
  console.log(`  ${name.padEnd(26)} ${format(median(results.map((result) => result[name])))}`);
}
