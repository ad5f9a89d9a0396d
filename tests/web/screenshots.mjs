// Writes the README's pictures of the site into the folder given: the calculator with the
// worked example on 360, 390 and 430 px phone screens and on a 1280 px desktop browser, each in
// the light and the dark scheme; the phone with the on-screen keyboard up (360 x 440) while the
// speed is typed; the wheels of a comparison in section on the phone screen; the printed sheet
// (Chromium's A4 PDF as pdftoppm draws it); and the designed window's page on a desktop browser.
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, openPage, serve, typeWorkedExample } from "./browser.mjs";

const folder = process.argv[2] ?? ".";
const workedExample = "?std=195/65R15&cmp=205/55R16&speed=100&dist=1000&litres=40";
const phone = (width, height) => ({
  width,
  height,
  isMobile: true,
  hasTouch: true,
  deviceScaleFactor: 2,
});
const desktop = { width: 1280, height: 800 };
const wheelExample =
  "?std=205/55R16&cmp=225/45R17&wheel=16x6.5J%2B50&newwheel=17x8J%2B38&clearance=8";
const ready = () => document.getElementById("calculator").hasAttribute("data-ready");

const server = await serve();
const browser = await launch();
try {
  // The 390 px phone keeps the pictures' first names.
  for (const [name, viewport] of [
    ["phone-360", phone(360, 740)],
    ["phone", phone(390, 844)],
    ["phone-430", phone(430, 932)],
    ["desktop", desktop],
  ]) {
    for (const scheme of ["light", "dark"]) {
      const page = await browser.newPage();
      await page.setViewport(viewport);
      await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
      await page.goto(server.url + workedExample, { waitUntil: "load" });
      await page.waitForFunction(ready);
      const suffix = scheme === "light" ? "" : "-dark";
      await page.screenshot({ path: `${folder}/web-${name}${suffix}.png` });
      await page.close();
    }
  }
  // What shows above the keyboard while the speed is typed.
  const typing = await browser.newPage();
  await typing.setViewport(phone(360, 440));
  await typing.goto(server.url + workedExample.replace("&speed=100", ""), { waitUntil: "load" });
  await typing.waitForFunction(ready);
  await typing.focus("#speed");
  await typing.keyboard.type("100");
  await typing.waitForFunction(
    () => document.querySelector("#summary [data-of=actual_speed]").textContent !== "",
  );
  await typing.screenshot({ path: `${folder}/web-typing.png` });
  await typing.close();

  const page = await browser.newPage();
  await page.setViewport(phone(390, 844));
  await page.goto(server.url + wheelExample, { waitUntil: "load" });
  await page.waitForFunction(() => !document.getElementById("wheels").hidden);
  await (await page.$("#wheels figure")).screenshot({ path: `${folder}/web-wheels.png` });
  // The sheet of the wheels' comparison with a second candidate, the placard pressure and the
  // readings.
  await page.goto(
    server.url +
      wheelExample.replace("std=205/55R16", "std=205/55R16+91V") +
      "&cmp2=215/50R17+92V&pressure=230&speed=100&dist=1000&litres=40",
    {
      waitUntil: "load",
    },
  );
  await page.waitForFunction(() => !document.getElementById("wheels").hidden);
  const scratch = mkdtempSync(join(tmpdir(), "tavrino-sheet-"));
  try {
    const pdf = join(scratch, "sheet.pdf");
    writeFileSync(pdf, await page.pdf({ format: "A4" }));
    const drawn = spawnSync("pdftoppm", [
      "-png",
      "-r",
      "80",
      "-singlefile",
      pdf,
      join(scratch, "sheet"),
    ]);
    if (drawn.status !== 0) throw new Error(`pdftoppm: ${drawn.stderr}`);
    copyFileSync(join(scratch, "sheet.png"), `${folder}/web-print.png`);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
  await page.close();
  const window = await openPage(browser, `${server.url}window.html`, { width: 640, height: 300 });
  await typeWorkedExample(window);
  await window.screenshot({ path: `${folder}/web-window.png` });
} finally {
  await browser.close();
  server.stop();
}
