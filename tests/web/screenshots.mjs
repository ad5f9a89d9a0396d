// Writes the README's pictures of the page into the folder given: the worked example on a
// 390 x 844 phone screen and on a desktop browser.
import { launch, openPage, serve, typeWorkedExample } from "./browser.mjs";

const folder = process.argv[2] ?? ".";
const server = await serve();
const browser = await launch();
try {
  const phone = await openPage(browser, server.url, { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  await typeWorkedExample(phone);
  await phone.screenshot({ path: `${folder}/web-phone.png`, clip: { x: 0, y: 0, width: 390, height: 844 } });
  const desktop = await openPage(browser, server.url, { width: 640, height: 300 });
  await typeWorkedExample(desktop);
  await desktop.screenshot({ path: `${folder}/web-desktop.png` });
} finally {
  await browser.close();
  server.stop();
}
