// Writes the README's pictures of the site into the folder given: the calculator with the
// worked example on a 390 x 844 phone screen and on a 1280 px desktop browser, each in the light
// and the dark scheme, the wheels of a comparison in section on the phone screen, and the
// designed window's page on a desktop browser.
import { launch, openPage, serve, typeWorkedExample } from "./browser.mjs";

const folder = process.argv[2] ?? ".";
const workedExample = "?std=195/65R15&cmp=205/55R16&speed=100&dist=1000&litres=40";
const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const desktop = { width: 1280, height: 800 };
const wheelExample =
  "?std=205/55R16&cmp=225/45R17&wheel=16x6.5J%2B50&newwheel=17x8J%2B38&clearance=8";

const server = await serve();
const browser = await launch();
try {
  for (const [name, viewport] of [
    ["phone", phone],
    ["desktop", desktop],
  ]) {
    for (const scheme of ["light", "dark"]) {
      const page = await browser.newPage();
      await page.setViewport(viewport);
      await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
      await page.goto(server.url + workedExample, { waitUntil: "load" });
      await page.waitForFunction(() =>
        document.getElementById("calculator").hasAttribute("data-ready"),
      );
      const suffix = scheme === "light" ? "" : "-dark";
      await page.screenshot({ path: `${folder}/web-${name}${suffix}.png` });
      await page.close();
    }
  }
  const page = await browser.newPage();
  await page.setViewport(phone);
  await page.goto(server.url + wheelExample, { waitUntil: "load" });
  await page.waitForFunction(() => !document.getElementById("wheels").hidden);
  await (await page.$("#wheels figure")).screenshot({ path: `${folder}/web-wheels.png` });
  await page.close();
  const window = await openPage(browser, `${server.url}window.html`, { width: 640, height: 300 });
  await typeWorkedExample(window);
  await window.screenshot({ path: `${folder}/web-window.png` });
} finally {
  await browser.close();
  server.stop();
}
