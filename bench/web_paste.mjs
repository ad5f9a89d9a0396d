// The designed window's page under a paste of 1 MiB into a width, in headless Chromium from a
// local server: the browser's own work to hold and lay out the text in the input, then the
// page's answer: the main thread's work from the input event until the error box is laid out
// and painted, as the browser counts it (TaskDuration of the DevTools protocol's Performance
// metrics), and the part of it that the input handler and the box's layout took.
//   node bench/web_paste.mjs [runs]      (after scripts/web)
import { launch, openPage, serve } from "../tests/web/browser.mjs";

const runs = Number(process.argv[2] ?? 7);
const server = await serve();
const browser = await launch();
const input = [];
const handler = [];
const mainThread = [];
try {
  for (let i = 0; i < runs; ++i) {
    const page = await openPage(browser, `${server.url}window.html`);
    const session = await page.createCDPSession();
    await session.send("Performance.enable");
    const busy = async () =>
      (await session.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration")
        .value;
    input.push(
      await page.evaluate(async () => {
        const start = performance.now();
        const edit = document.getElementById("Edit1");
        edit.value = "9".repeat(1 << 20);
        edit.getBoundingClientRect(); // laid out
        const held = performance.now() - start;
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        return held;
      }),
    );
    const before = await busy();
    handler.push(
      await page.evaluate(async () => {
        const start = performance.now();
        document.getElementById("Edit1").dispatchEvent(new Event("input", { bubbles: true }));
        document.getElementById("ErrorBox").getBoundingClientRect(); // laid out
        const handled = performance.now() - start;
        // Until the box has been painted.
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        return handled;
      }),
    );
    mainThread.push((await busy()) - before);
    await page.close();
  }
} finally {
  await browser.close();
  server.stop();
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(
  `the input holding the text    ${median(input).toFixed(0).padStart(5)} ms (median of ${runs})`,
);
console.log(
  `the page's answer: handler and box layout ${median(handler).toFixed(0).padStart(5)} ms`,
);
console.log(
  `the page's answer: main thread until painted ${(median(mainThread) * 1000).toFixed(0).padStart(5)} ms`,
);
