// The site as a returning visitor meets it, served as a deployed site is (its files dated days
// back, Last-Modified and no Cache-Control, as Python's http.server sends them): a deploy under
// the running server reaches the next reload, a page left open offers the new version, the kept
// copy answers every address with the server gone, heals itself after its caches are deleted,
// and a refused storage is said once while the page computes online. In Chromium and Firefox
// ESR; the storage quota (DevTools protocol) and the requests of a first visit in Chromium.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import {
  appendFileSync,
  cpSync,
  mkdtempSync,
  readFileSync,
  rmSync,
  statSync,
  writeFileSync,
} from "node:fs";
import { createConnection, createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { browserNames, inChromiumOnly, inEachBrowser, launch, serve, site } from "./browser.mjs";

const comparison = "?std=195/65R15&cmp=205/55R16&speed=100&dist=1000&litres=40";
// The worked example's fuel economy, as tavrino-cli gives it.
const economy = "24.89";
const updateNote = "新しい版があります。";
const refusedNote =
  "この端末に保存できないため、オフラインでは使えません。インターネットにつながっていれば、このまま計算できます。";

// A copy of the built site, every file dated `daysBack` days back.
function deployed(folder, daysBack) {
  cpSync(site, folder, { recursive: true });
  dated(folder, daysBack);
  return folder;
}

function dated(folder, daysBack) {
  execFileSync("find", [
    folder,
    "-type",
    "f",
    "-exec",
    "touch",
    "-d",
    `${daysBack} days ago`,
    "{}",
    "+",
  ]);
}

// Deploys a changed build over the copy: a new heading, a changed script and, as the build
// writes them, a new version in the pages and the worker; the files dated a day later.
function deployAgain(folder) {
  const version = /const version = "(\w+)"/.exec(readFileSync(join(folder, "sw.js"), "utf8"))[1];
  const next = "0123456789abcdef";
  for (const name of ["index.html", "window.html", "sw.js"]) {
    const path = join(folder, name);
    writeFileSync(path, readFileSync(path, "utf8").replaceAll(version, next));
  }
  const index = join(folder, "index.html");
  writeFileSync(index, readFileSync(index, "utf8").replace("<h1>", '<h1 data-deploy="2">'));
  appendFileSync(join(folder, "calculator.js"), "// deployed again\n");
  dated(folder, 9);
}

const deployedHeading = (page) =>
  page.evaluate(() => document.querySelector("h1").getAttribute("data-deploy"));

// Waits until the page's worker controls it and has kept every file it keeps on installing, as
// the site's sw.js lists them.
async function keptWhole(page, folder = site) {
  const files = JSON.parse(
    /const files = (\[.*\]);/.exec(readFileSync(join(folder, "sw.js"), "utf8"))[1],
  );
  await page.waitForFunction(
    async (files) => {
      const registration = await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller || !registration.active) return false;
      const names = await caches.keys();
      if (names.length !== 1) return false;
      const cache = await caches.open(names[0]);
      for (const file of files)
        if (!(await cache.match(new URL(file, location.href)))) return false;
      return true;
    },
    { polling: 200 },
    files,
  );
}

// The addresses of the kept copy, as they stand in the cache.
const keptFiles = (page) =>
  page.evaluate(async () => {
    const names = await caches.keys();
    if (names.length === 0) return [];
    const requests = await (await caches.open(names[0])).keys();
    return requests.map((request) => new URL(request.url).pathname).sort();
  });

// The calculator's economy once it has computed the comparison in its address.
async function computedEconomy(page) {
  await page.waitForFunction(
    () =>
      document.getElementById("calculator").hasAttribute("data-ready") &&
      !document.querySelector(".results").hasAttribute("aria-busy") &&
      document.querySelector("output[name=economy]").value !== "",
  );
  return page.evaluate(() => document.querySelector("output[name=economy]").value);
}

const notes = (page) =>
  page.evaluate(() => [...document.querySelectorAll(".site-note p")].map((p) => p.textContent));

for (const name of browserNames) {
  describe(`the kept copy in ${name}`, inEachBrowser, () => {
    let browser;
    let folder;
    before(async () => {
      browser = await launch({}, name);
    });
    after(async () => {
      await browser?.close();
    });

    // Each test its own copy, server and browser context (no worker of an earlier test).
    async function visit() {
      folder = deployed(mkdtempSync(join(tmpdir(), "tavrino-site-")), 10);
      const server = await serve(folder);
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      const close = async () => {
        await context.close();
        server.stop();
        rmSync(folder, { recursive: true, force: true });
      };
      return { server, page, close };
    }

    it("shows a deploy on the first reload", async () => {
      const { server, page, close } = await visit();
      await page.goto(server.url, { waitUntil: "load" });
      await keptWhole(page, folder);
      assert.equal(await deployedHeading(page), null);
      deployAgain(folder);
      await page.reload({ waitUntil: "load" });
      assert.equal(await deployedHeading(page), "2", "the deploy on the first reload");
      // The new worker keeps the new build whole, the older cache gone.
      await page.waitForFunction(
        async () => (await caches.keys()).join() === "tavrino-0123456789abcdef",
      );
      await keptWhole(page, folder);
      const script = await page.evaluate(async () =>
        (await (await caches.open("tavrino-0123456789abcdef")).match("calculator.js")).text(),
      );
      assert.match(script, /deployed again/);
      await close();
    });

    it("offers the new version to a page left open", async () => {
      const { server, page, close } = await visit();
      await page.goto(server.url, { waitUntil: "load" });
      await keptWhole(page, folder);
      deployAgain(folder);
      // As when the page is shown again (a home-screen app brought back).
      await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
      await page.waitForFunction(
        (text) => document.body.textContent.includes(text),
        {},
        updateNote,
      );
      assert.deepEqual(await notes(page), [updateNote]);
      await Promise.all([
        page.waitForNavigation({ waitUntil: "load" }),
        page.evaluate(() =>
          [...document.querySelectorAll(".site-note button")]
            .find((button) => button.textContent === "新しい版を読み込む")
            .click(),
        ),
      ]);
      assert.equal(await deployedHeading(page), "2");
      assert.deepEqual(await notes(page), [], "the new page has nothing to offer");
      await close();
    });

    it("answers every address of the pages with the server gone", async () => {
      const { server, page, close } = await visit();
      await page.goto(server.url, { waitUntil: "load" });
      await keptWhole(page, folder);
      // The window page's files are kept once it is opened, not with the calculator's.
      assert.ok(!(await keptFiles(page)).includes("/window.html"));
      await page.goto(`${server.url}window.html`, { waitUntil: "load" });
      await page.waitForFunction(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names[0]);
        return (await cache.match("app.js")) && (await cache.match("window.html"));
      });
      const kept = await keptFiles(page);
      for (const file of ["/", "/icon-192.png", "/icon-512.png", "/icon-maskable-512.png"])
        assert.ok(kept.includes(file), file);
      assert.ok(kept.includes("/apple-touch-icon.png"));
      server.stop();
      for (const address of ["", "index.html", `index.html${comparison}`, comparison]) {
        await page.goto(server.url + address, { waitUntil: "load" });
        if (address.includes("?")) assert.equal(await computedEconomy(page), economy, address);
        else assert.ok(await page.$("#calculator"), address);
      }
      for (const address of ["window.html", "window.html?decimal=,"]) {
        await page.goto(server.url + address, { waitUntil: "load" });
        await page.waitForFunction(
          () => !document.getElementById("Form1").hasAttribute("aria-busy"),
        );
        assert.ok(await page.$("#Edit1"), address);
      }
      const icons = await page.evaluate(async () => {
        const manifest = await (await fetch("manifest.webmanifest")).json();
        const sources = [...manifest.icons.map((icon) => icon.src), "apple-touch-icon.png"];
        return Promise.all(sources.map(async (source) => [source, (await fetch(source)).ok]));
      });
      assert.ok(
        icons.every(([, ok]) => ok),
        JSON.stringify(icons),
      );
      await close();
    });

    it("fills its copy again after the caches were deleted", async () => {
      const { server, page, close } = await visit();
      await page.goto(server.url, { waitUntil: "load" });
      await keptWhole(page, folder);
      await page.evaluate(async () => {
        for (const name of await caches.keys()) await caches.delete(name);
      });
      await page.reload({ waitUntil: "load" });
      await keptWhole(page, folder);
      server.stop();
      await page.goto(server.url + comparison, { waitUntil: "load" });
      assert.equal(await computedEconomy(page), economy);
      await close();
    });
  });
}

// Relays a port to another: the paths the browser asks for and the bytes it receives.
function countingRelay(target) {
  let received = 0;
  const paths = [];
  const relay = createServer((client) => {
    const upstream = createConnection(target.port, target.hostname);
    client.on("data", (chunk) => {
      for (const [, path] of chunk.toString("latin1").matchAll(/^GET (\S+) HTTP/gm))
        paths.push(path);
    });
    client.pipe(upstream);
    upstream.on("data", (chunk) => {
      received += chunk.length;
    });
    upstream.pipe(client);
    upstream.on("error", () => client.destroy());
    client.on("error", () => upstream.destroy());
  });
  return new Promise((resolve) =>
    relay.listen(0, "127.0.0.1", () =>
      resolve({
        url: `http://127.0.0.1:${relay.address().port}/`,
        received: () => received,
        paths,
        stop: () => relay.close(),
      }),
    ),
  );
}

describe("the kept copy in Chromium only", inChromiumOnly, () => {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
  });

  it("says once that the storage is refused and computes online", async () => {
    const server = await serve();
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const session = await page.createCDPSession();
    await session.send("Storage.overrideQuotaForOrigin", {
      origin: new URL(server.url).origin,
      quotaSize: 1000,
    });
    await page.goto(server.url + comparison, { waitUntil: "load" });
    assert.equal(await computedEconomy(page), economy);
    await page.waitForFunction((text) => document.body.textContent.includes(text), {}, refusedNote);
    // The worker tries again on the next visit; the page says it once all the same.
    await page.reload({ waitUntil: "load" });
    assert.equal(await computedEconomy(page), economy);
    await page.waitForFunction((text) => document.body.textContent.includes(text), {}, refusedNote);
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.deepEqual(await notes(page), [refusedNote]);
    await context.close();
    server.stop();
  });

  // The figure is printed (docs/WEB.md gives it); what this checks is that the worker's install
  // adds no file twice and nothing of the window page, and that the whole stays within 300 KB.
  it("loads each of the calculator's files once on a first visit, within 300 KB, the window page's not", async (test) => {
    const server = await serve();
    const relay = await countingRelay(new URL(server.url));
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(relay.url, { waitUntil: "load" });
    await keptWhole(page);
    const bytes = relay.received();
    const files = JSON.parse(
      /const files = (\[.*\]);/.exec(readFileSync(join(site, "sw.js"), "utf8"))[1],
    );
    const size = (name) => statSync(join(site, name === "./" ? "index.html" : name)).size;
    const kept = files.reduce((sum, name) => sum + size(name), size("sw.js"));
    test.diagnostic(
      `a first visit loads ${bytes} bytes in ${relay.paths.length} requests; its files are ${kept}`,
    );
    // Each answer's header is some 200 bytes; a file loaded twice is a kilobyte or more.
    assert.ok(bytes < kept + 400 * relay.paths.length, `${bytes} bytes for ${kept}`);
    // The whole first visit, the worker's copy included, within 300 KB as a plain server sends
    // it (no compression on the way).
    assert.ok(bytes <= 300 * 1024, `a first visit loads ${bytes} bytes, more than 300 KB`);
    const windowPage = ["/window.html", "/app.js", "/ipagp-subset.woff2"];
    assert.deepEqual(
      relay.paths.filter((path) => windowPage.includes(path)),
      [],
    );
    await context.close();
    relay.stop();
    server.stop();
  });
});
