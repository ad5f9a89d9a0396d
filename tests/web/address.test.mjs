// The calculator's address keeps what was typed, in Chromium and Firefox ESR: a control
// character in the address shows written out in the field's message with the text after it, a
// hand-written "+" in a wheel or the fender gap is a plus, and (in Chromium, whose addresses end
// at 2 MiB) a field too long for the address says so beside it, the other fields kept.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { browserNames, inChromiumOnly, inEachBrowser, launch, serve } from "./browser.mjs";

const tyres = "std=195/65R15&cmp=205/55R16";

// The page once its module has answered for the address: each field's value and message.
async function openAt(browser, url) {
  const page = await browser.newPage();
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(
    () =>
      document.getElementById("calculator").hasAttribute("data-ready") &&
      !document.querySelector(".results").hasAttribute("aria-busy"),
  );
  return page;
}

const fields = (page) =>
  page.evaluate(() =>
    Object.fromEntries(
      [...document.querySelectorAll("#calculator input")].map((input) => [
        input.name,
        {
          value: input.value,
          error: document.getElementById(`${input.name}-error`)?.textContent ?? "",
          unkept: document.getElementById(`${input.name}-unkept`)?.textContent ?? null,
        },
      ]),
    ),
  );

for (const name of browserNames) {
  describe(`the address in ${name}`, inEachBrowser, () => {
    let browser;
    let server;
    before(async () => {
      [browser, server] = await Promise.all([launch({}, name), serve()]);
    });
    after(async () => {
      await browser?.close();
      server?.stop();
    });

    // Each field's message quotes the text written out, what follows the character kept (not a
    // line break: a text field drops it itself).
    const controls = [
      [
        "std",
        "195/65R15%00XYZ&cmp=205/55R16",
        "'195/65R15\\u0000XYZ' の '\\u0000XYZ' が読めません",
      ],
      [
        "std",
        "195/65R15%01XYZ&cmp=205/55R16",
        "'195/65R15\\u0001XYZ' の '\\u0001XYZ' が読めません",
      ],
      ["wheel", `15x6J%00XYZ&${tyres}`, "ホイール '15x6J\\u0000XYZ' の '\\u0000XYZ' が読めません"],
      ["clearance", `1%1BXYZ&${tyres}`, "フェンダーまでの隙間 '1\\u001bXYZ' は数ではありません"],
    ];
    for (const [field, query, quoted] of controls) {
      it(`writes out a control character in ${field}=${query.split("&")[0]}`, async () => {
        const page = await openAt(browser, `${server.url}?${field}=${query}`);
        const shown = (await fields(page))[field];
        assert.ok(shown.error.includes(quoted), shown.error);
        await page.close();
      });
    }

    it("reads a hand-written + in a wheel and the fender gap as a plus", async () => {
      const page = await openAt(
        browser,
        `${server.url}?${tyres}&wheel=15x6J+45&newwheel=16x6.5J+45&clearance=+3`,
      );
      const shown = await fields(page);
      assert.equal(shown.wheel.value, "15x6J+45");
      assert.equal(shown.newwheel.value, "16x6.5J+45");
      assert.equal(shown.clearance.value, "+3");
      assert.equal(shown.wheel.error, "");
      // A size's "+" is the space a form sends, and the page writes the plus back as it reads.
      assert.match(page.url(), /wheel=15x6J\+45&newwheel=16x6\.5J\+45&clearance=\+3$/);
      await page.close();
      // As an encoder writes the fields: each "+" a space, a plus %2B.
      const encoded = await openAt(
        browser,
        `${server.url}?std=225/45R17+94W&cmp=205/55R16&wheel=16x6.5J+5-114.3+%2B50&newwheel=8J+%E3%82%A2%E3%82%A6%E3%83%88%E3%82%BB%E3%83%83%E3%83%8810`,
      );
      const read = await fields(encoded);
      assert.equal(read.std.value, "225/45R17 94W");
      assert.equal(read.wheel.value, "16x6.5J 5-114.3 +50");
      assert.equal(read.newwheel.value, "8J アウトセット10");
      await encoded.close();
    });
  });
}

describe("the address in Chromium only", inChromiumOnly, () => {
  let browser;
  let server;
  before(async () => {
    [browser, server] = await Promise.all([launch(), serve()]);
  });
  after(async () => {
    await browser?.close();
    server?.stop();
  });

  it("says beside a field that it is too long for the address, and keeps the others", async () => {
    const page = await openAt(browser, `${server.url}?${tyres}&speed=100`);
    // 3 MiB pasted into the wheel field.
    await page.evaluate(() => {
      const wheel = document.getElementById("wheel");
      wheel.value = "7".repeat(3 * 1024 * 1024);
      wheel.dispatchEvent(new Event("input", { bubbles: true }));
      wheel.dispatchEvent(new Event("change", { bubbles: true }));
    });
    await page.waitForFunction(() => document.getElementById("wheel-unkept") !== null);
    const shown = await fields(page);
    assert.match(shown.wheel.unkept, /ページのアドレスに残せません/);
    assert.equal(new URL(page.url()).search, `?${tyres}&speed=100`);
    // Put right, the note goes.
    await page.evaluate(() => {
      const wheel = document.getElementById("wheel");
      wheel.value = "15x6J+45";
      wheel.dispatchEvent(new Event("input", { bubbles: true }));
      wheel.dispatchEvent(new Event("change", { bubbles: true }));
    });
    await page.waitForFunction(() => document.getElementById("wheel-unkept") === null);
    assert.equal(new URL(page.url()).search, `?${tyres}&speed=100&wheel=15x6J+45`);
    await page.close();
  });
});
