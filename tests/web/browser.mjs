// What the browser tests and the screenshot script share: the page's folder served by
// Python's http.server on a free port, and a headless Chromium or Firefox ESR of the system
// driven by puppeteer-core (which never downloads a browser of its own; Firefox over WebDriver
// BiDi).
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export const site =
  process.env.TAVRINO_SITE ?? new URL("../../build/web/", import.meta.url).pathname;

// Serves the page's folder; resolves with the base address and a function that stops it.
export function serve(folder = site) {
  return new Promise((resolve, reject) => {
    const server = spawn(
      "python3",
      ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder],
      {
        stdio: ["ignore", "pipe", "ignore"], // its request log would drown the test report
      },
    );
    server.on("error", reject);
    server.stdout.setEncoding("utf8");
    let output = "";
    server.stdout.on("data", (chunk) => {
      output += chunk;
      const port = /port (\d+)/.exec(output);
      if (port) {
        server.stdout.removeAllListeners("data");
        server.stdout.resume();
        resolve({ url: `http://127.0.0.1:${port[1]}/`, stop: () => server.kill() });
      }
    });
    server.on("exit", (code) => reject(new Error(`http.server ended with ${code}: ${output}`)));
  });
}

// The browsers the tests run in, by the names launch() takes.
export const browserNames = ["chromium", "firefox"];

// The options of the two kinds of suite. A suite in each browser needs no more of a browser
// than pages, keys and clicks; a suite in Chromium only needs its DevTools protocol (a held or
// refused request, another locale, no network, another font configuration, axe-core).
// TAVRINO_BROWSER_TESTS=each-browser or =chromium-only runs one kind; unset runs both. The
// tests of a suite run one after another, as they share its browser's focus and keyboard.
const kind = process.env.TAVRINO_BROWSER_TESTS;
export const inEachBrowser = { concurrency: false, skip: kind === "chromium-only" };
export const inChromiumOnly = { concurrency: false, skip: kind === "each-browser" };

// A fresh profile each time, so no cache or service worker of an earlier run is in the way.
// `env` adds to the browser's environment.
export async function launch(env = {}, name = "chromium") {
  if (name === "firefox") {
    // puppeteer-core makes and removes a fresh profile of its own.
    return puppeteer.launch({
      browser: "firefox",
      executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
      env: { ...process.env, ...env },
      headless: true,
    });
  }
  const profile = mkdtempSync(join(tmpdir(), "tavrino-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    env: { ...process.env, ...env },
    headless: false, // the flag is among the arguments below, exactly as given
    ignoreDefaultArgs: true,
    args: [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      // Headless Chromium loads its address bar's pop-up pages (WebUI) in renderers of their own
      // with each new window and navigation: on 2 cores they take the CPU from the page.
      "--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup",
      `--user-data-dir=${profile}`,
      "--remote-debugging-port=0",
      "about:blank",
    ],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page and waits until its module is ready to run a pass.
export async function openPage(browser, url, viewport = { width: 1024, height: 768 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => !document.getElementById("Form1").hasAttribute("aria-busy"));
  return page;
}

// Types the comparison of the README: 195/65R15 against 205/55R16, 100 km/h, 1000 km, 40 L.
export async function typeWorkedExample(page) {
  const steps = [
    ["Edit1", "195"],
    ["ComboBox1", "65"],
    ["ComboBox3", "15"],
    ["Edit2", "205"],
    ["ComboBox2", "55"],
    ["ComboBox4", "16"],
    ["Edit8", "100"],
    ["Edit13", "1000"],
    ["Edit5", "40"],
  ];
  await page.focus("#Edit1");
  for (const [index, [, text]] of steps.entries()) {
    if (index > 0) await page.keyboard.press("Tab");
    // A list picks the item whose text begins with the keys typed in quick succession.
    await page.keyboard.type(text);
  }
}

// Resolves once the page's service worker controls it, so that it answers a reload offline.
export async function controlledByServiceWorker(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) =>
        navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }),
      );
    }
  });
}
