// The designed window's page (window.html) in Chromium and Firefox ESR: typed with real
// key events, its errors, the panel, the colours and its outputs against tavrino-cli --batch on
// generated field sets; in Chromium also the module held or missing, the decimal separator, a
// reload without network, the font and the phone layout.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import {
  browserNames,
  controlledByServiceWorker,
  inChromiumOnly,
  inEachBrowser,
  launch,
  openPage,
  serve,
  typeWorkedExample,
} from "./browser.mjs";

const cli =
  process.env.TAVRINO_CLI ??
  new URL("../../build/default/cli/tavrino-cli", import.meta.url).pathname;
const fieldSetCases =
  process.env.TAVRINO_FIELD_SET_CASES ??
  new URL("../../build/default/tests/compare/field_set_cases", import.meta.url).pathname;
const artefacts =
  process.env.TAVRINO_TEST_ARTEFACTS ?? new URL("../../build/web-test/", import.meta.url).pathname;
const outputs = ["Edit3", "Edit4", "Edit6", "Edit10", "Edit15", "Edit7"];
const axeSource = readFileSync(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8",
);
// The sizes of the worked example: 195/65R15 against 205/55R16.
const workedSizes = {
  Edit1: "195",
  ComboBox1: "65",
  ComboBox3: "15",
  Edit2: "205",
  ComboBox2: "55",
  ComboBox4: "16",
};

// Answers field sets as tavrino-cli --batch does, one JSON object per set.
function batch(sets, separator = ".") {
  const run = spawnSync(cli, ["--batch", "--decimal-separator", separator], {
    input: sets.map((set) => JSON.stringify(set)).join("\n") + "\n",
    encoding: "utf8",
    env: { ...process.env, LC_ALL: "C" },
  });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout
    .trimEnd()
    .split("\n")
    .map((line) => JSON.parse(line));
}

// What the page shows: the outputs, the colour of Edit6 and the open error box, if any.
async function shown(page) {
  const [{ result }] = await page.evaluate(passesInPage, [{}], outputs, false);
  return result;
}

let server;
let windowPage; // the designed window's page beside the calculator at the site's address
before(async () => {
  server = await serve();
  windowPage = `${server.url}window.html`;
});
after(() => server?.stop());

// The suites side by side, each in a browser of its own.
describe("the window's page", { concurrency: true }, () => {
  // The cases that need no more of a browser than a page, keys and clicks, in each browser.
  for (const name of browserNames) {
    describe(`the window's page in ${name}`, inEachBrowser, () => {
      let browser;
      before(async () => {
        browser = await launch({}, name);
      });
      after(async () => browser?.close());

      describe("the page as the window", () => {
        it("starts with the lists at 80 and 14, every edit empty and no pass run", async () => {
          const page = await openPage(browser, windowPage);
          const start = await page.evaluate(() => ({
            lists: ["ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"].map(
              (id) => document.getElementById(id).value,
            ),
            edits: [...document.querySelectorAll("#Form1 input")].map((input) => input.value),
            readOnly: [...document.querySelectorAll("#Form1 input")]
              .filter((input) => input.readOnly)
              .map((input) => input.id),
            size: [
              document.getElementById("Form1").offsetWidth,
              document.getElementById("Form1").offsetHeight,
            ],
            title: document.title,
          }));
          assert.deepEqual(start.lists, ["80", "80", "14", "14"]);
          assert.ok(start.edits.every((text) => text === ""));
          assert.deepEqual(start.readOnly, [
            "Edit3",
            "Edit4",
            "Edit6",
            "Edit10",
            "Edit15",
            "Edit7",
          ]);
          assert.deepEqual(start.size, [361, 217]);
          assert.equal(start.title, "Tavrino");
          // Tab walks the inputs in reading order, then the button; the outputs are skipped.
          await page.focus("#Edit1");
          const visited = ["Edit1"];
          for (let i = 0; i < 9; ++i) {
            await page.keyboard.press("Tab");
            visited.push(await page.evaluate(() => document.activeElement.id));
          }
          assert.deepEqual(visited, [
            "Edit1",
            "ComboBox1",
            "ComboBox3",
            "Edit2",
            "ComboBox2",
            "ComboBox4",
            "Edit8",
            "Edit13",
            "Edit5",
            "Button1",
          ]);
          await page.close();
        });

        it("calculates the worked example typed with real keys and speaks the result once", async () => {
          const page = await openPage(browser, windowPage);
          await page.evaluate(() => {
            // Counts the changes of the inputs and what the live region is given to speak.
            window.counts = { changes: 0, announcements: 0 };
            const form = document.getElementById("Form1");
            for (const type of ["input", "change"]) {
              form.addEventListener(type, (event) => {
                if (
                  type === "input"
                    ? event.target.tagName === "INPUT"
                    : event.target.tagName === "SELECT"
                )
                  ++window.counts.changes;
              });
            }
            new MutationObserver(
              (records) => (window.counts.announcements += records.length),
            ).observe(document.getElementById("Announcement"), {
              childList: true,
              characterData: true,
              subtree: true,
            });
          });
          await typeWorkedExample(page);
          const result = await shown(page);
          const counts = await page.evaluate(() => window.counts);
          // One pass per typed character and per step of a list, each spoken at most once (not at
          // all while there is nothing to say yet).
          assert.ok(counts.changes >= 20 && counts.announcements >= 10, JSON.stringify(counts));
          assert.ok(counts.announcements <= counts.changes, JSON.stringify(counts));
          assert.deepEqual(result, {
            Edit3: "634.5",
            Edit4: "631.9",
            Edit6: "約 0.41%　小さいです",
            Edit10: "99.6",
            Edit15: "995.9",
            Edit7: "24.89",
            colour: "rgb(255, 0, 0)",
            error: null,
          });
          // As in the window: the size message and the values the last pass changed, by their captions.
          const spoken = await page.$eval("#Announcement", (region) => [
            region.getAttribute("aria-live"),
            region.textContent,
          ]);
          assert.deepEqual(spoken, ["polite", "約 0.41%　小さいです、燃費 （Km/L） 24.89"]);
          // Inputs are named by their row and column captions.
          const names = await page.evaluate(async () =>
            ["Edit1", "ComboBox4", "Edit5"].map((id) =>
              document
                .getElementById(id)
                .getAttribute("aria-labelledby")
                .split(" ")
                .map((label) => document.getElementById(label).textContent)
                .join(" "),
            ),
          );
          assert.deepEqual(names, [
            "標準タイヤ タイヤ幅",
            "比較タイヤ ホイールサイズ",
            "給油量 （リットル）",
          ]);
          await page.close();
        });

        it("colours the size message blue, red or black", async () => {
          const cases = [
            [
              {
                Edit1: "205",
                ComboBox1: "55",
                ComboBox3: "16",
                Edit2: "195",
                ComboBox2: "65",
                ComboBox4: "15",
              },
              "rgb(0, 0, 255)",
              "約 0.41%　大きいです",
            ],
            [workedSizes, "rgb(255, 0, 0)", "約 0.41%　小さいです"],
            [
              {
                Edit1: "195",
                ComboBox1: "65",
                ComboBox3: "15",
                Edit2: "195",
                ComboBox2: "65",
                ComboBox4: "15",
              },
              "rgb(0, 0, 0)",
              "同じです",
            ],
          ];
          const page = await openPage(browser, windowPage);
          for (const [set, colour, message] of cases) {
            await fill(page, set);
            const result = await shown(page);
            assert.deepEqual([result.Edit6, result.colour], [message, colour], JSON.stringify(set));
          }
          await page.close();
        });

        it("opens the disclaimer panel over the calculator and closes it again", async () => {
          const page = await openPage(browser, windowPage);
          await typeWorkedExample(page);
          const before = await shown(page);
          const state = () =>
            page.evaluate(() => ({
              visible: !document.getElementById("Panel1").hidden,
              width: document.getElementById("Form1").offsetWidth,
              height: document.getElementById("Form1").offsetHeight,
            }));
          await page.click("#Button1");
          assert.deepEqual(await state(), { visible: true, width: 369, height: 217 });
          const memo = await page.$eval("#Memo1", (memo) => [
            memo.readOnly,
            memo.value.split("\n"),
          ]);
          assert.equal(memo[0], true);
          assert.equal(memo[1].length, 14); // 13 lines, each ending in a line break
          assert.equal(memo[1][0], "-免責事項-");
          assert.equal(memo[1][6], "計算された数字は、大体これ位かな？と言う範囲でお考え下さい。");
          assert.equal(memo[1][8], "-".repeat(43));
          // The button that opened the panel keeps the focus; Tab goes on to the panel's button.
          await page.keyboard.press("Tab");
          assert.equal(await page.evaluate(() => document.activeElement.id), "Button2");
          await page.keyboard.press("Enter");
          assert.deepEqual(await state(), { visible: false, width: 361, height: 217 });
          assert.deepEqual(await shown(page), before);
          await page.close();
        });
      });

      describe("the 詳細 section", () => {
        it("shows the full report of the two sizes, or what is wrong with a size", async () => {
          const page = await openPage(browser, windowPage);
          const section = () =>
            page.evaluate(() => ({
              open: document.getElementById("Details").open,
              captions: [...document.querySelectorAll("#DetailsBody caption")].map(
                (caption) => caption.textContent,
              ),
              rows: [...document.querySelectorAll("#DetailsBody tr")].map((row) =>
                [...row.cells].map((cell) => cell.textContent),
              ),
              text: document.getElementById("DetailsBody").textContent,
            }));
          assert.match((await section()).text, /タイヤ幅を入力/);
          await page.click("#Details summary");
          await typeWorkedExample(page);
          const report = await section();
          assert.equal(report.open, true);
          assert.equal(report.captions.length, 4);
          const row = (caption) => report.rows.find((cells) => cells[0] === caption);
          assert.deepEqual(row("サイズ"), ["サイズ", "195/65R15", "205/55R16", ""]);
          assert.deepEqual(row("タイヤ外径 (mm)"), [
            "タイヤ外径 (mm)",
            "634.5",
            "631.9",
            "-2.6（-0.41%）",
          ]);
          assert.deepEqual(row("サイドウォール高さ (mm)"), [
            "サイドウォール高さ (mm)",
            "126.75",
            "112.75",
            "-14",
          ]);
          assert.deepEqual(row("100"), ["100", "99.59"]); // the speedometer table
          assert.ok(
            report.rows.some((cells) => cells[0] === "2007年1月1日以降" && cells[2] === "適合"),
          );
          // The sizes are those the window read: its integer width, whatever the size grammar says.
          for (const [width, size, diameter] of [
            ["12", "12/55R16", "419.6"],
            ["$CD", "205/55R16", "631.9"],
            ["+205", "205/55R16", "631.9"],
          ]) {
            assert.equal((await fill(page, { Edit2: width })).Edit4, diameter, width);
            assert.equal(
              (await section()).rows.find((cells) => cells[0] === "サイズ")[2],
              size,
              width,
            );
          }
          // While the window shows an error, a short note and no report of a size it never read.
          await fill(page, { Edit2: "２０５" });
          await page.click("#ErrorOK");
          assert.equal(
            (await section()).text,
            "ウィンドウのエラーを直すと、ここに詳しい比較が出ます。",
          );
          await page.close();
        });
      });

      describe("errors", () => {
        it("keeps a megabyte's message to its two ends, within the screen, and copies it whole", async () => {
          const page = await openPage(browser, windowPage);
          const box = await page.evaluate(() => {
            const edit = document.getElementById("Edit1");
            edit.value = "9".repeat(1 << 20);
            edit.dispatchEvent(new Event("input", { bubbles: true }));
            const data = new DataTransfer();
            document
              .getElementById("ErrorOK")
              .dispatchEvent(new ClipboardEvent("copy", { clipboardData: data, bubbles: true }));
            return {
              message: document.getElementById("ErrorMessage").textContent,
              bottom: document.getElementById("ErrorBox").getBoundingClientRect().bottom,
              height: innerHeight,
              copied: data.getData("text/plain") === `'${edit.value}' は整数ではありません.`,
            };
          });
          assert.equal(
            box.message,
            `'${"9".repeat(39)}…${"9".repeat(27)}' は整数ではありません.\n（長いので途中を「…」で省きました。Ctrl+C で全文をコピーできます）`,
          );
          assert.ok(box.bottom <= box.height, `${box.bottom} > ${box.height}`);
          // Firefox gives a copy event made by a script no data to carry.
          if (name === "chromium") assert.equal(box.copied, true);
          await page.close();
        });

        it("shows the message in a modal box captioned Tavrino; OK gives the focus back", async () => {
          const page = await openPage(browser, windowPage);
          await page.focus("#Edit1");
          await page.keyboard.type("1x");
          const [expected] = batch([{ Edit1: "1x" }]);
          const box = await page.evaluate(() => ({
            open: document.getElementById("ErrorBox").open,
            modal: document.getElementById("ErrorBox").matches(":modal"),
            caption: document.getElementById("ErrorCaption").textContent,
            message: document.getElementById("ErrorMessage").textContent,
            focus: document.activeElement.id,
          }));
          assert.deepEqual(box, {
            open: true,
            modal: true,
            caption: "Tavrino",
            message: expected.error.shown,
            focus: "ErrorOK",
          });
          assert.equal(box.message, "'1x' は整数ではありません.");

          // While the box is open nothing else on the page changes: keys, clicks, nor a change
          // made by a script or an assistive client.
          await page.keyboard.type("9");
          await page.click("#Edit2").catch(() => {});
          await page.evaluate(() => {
            const edit = document.getElementById("Edit2");
            edit.value = "205";
            edit.dispatchEvent(new Event("input", { bubbles: true }));
            const list = document.getElementById("ComboBox1");
            list.selectedIndex = 0;
            list.dispatchEvent(new Event("change", { bubbles: true }));
          });
          const inert = await page.evaluate(() => ({
            edit1: document.getElementById("Edit1").value,
            edit2: document.getElementById("Edit2").value,
            list: document.getElementById("ComboBox1").value,
            focus: document.activeElement.id,
            open: document.getElementById("ErrorBox").open,
          }));
          assert.deepEqual(inert, {
            edit1: "1x",
            edit2: "",
            list: "80",
            focus: "ErrorOK",
            open: true,
          });

          await page.keyboard.press("Enter");
          const afterwards = await page.evaluate(() => ({
            open: document.getElementById("ErrorBox").open,
            focus: document.activeElement.id,
            edit1: document.getElementById("Edit1").value,
          }));
          assert.deepEqual(afterwards, { open: false, focus: "Edit1", edit1: "1x" });
          // The next change runs a normal pass.
          await page.keyboard.press("Backspace");
          assert.equal((await shown(page)).Edit3, "357.2");
          await page.close();
        });

        it("keeps what the pass wrote before the error, and the earlier size message", async () => {
          const page = await openPage(browser, windowPage);
          await fill(page, { ...workedSizes, Edit13: "1000" });
          await fill(page, { Edit5: "0" });
          const result = await shown(page);
          assert.equal(result.error, "0 による浮動小数点数除算.");
          assert.deepEqual(
            [result.Edit3, result.Edit15, result.Edit7, result.Edit6, result.colour],
            ["634.5", "995.9", "", "約 0.41%　小さいです", "rgb(255, 0, 0)"],
          );
          await page.close();
        });
      });

      describe("against tavrino-cli --batch", () => {
        // The field sets of the generator the process tests and the comparisons between builds
        // use too, every control holding a text; seeded, so a failure repeats.
        function generatedSets(count) {
          const run = spawnSync(fieldSetCases, ["--every-field", String(count), "20261216"], {
            encoding: "utf8",
          });
          assert.equal(run.status, 0, run.stderr);
          return run.stdout
            .trimEnd()
            .split("\n")
            .map((line) => JSON.parse(line));
        }

        it("shows the same texts, colours and error boxes byte for byte", async () => {
          const page = await openPage(browser, windowPage);
          const sets = generatedSets(400);
          const passes = await page.evaluate(passesInPage, sets, outputs, true);
          assert.ok(
            passes.every((pass) => !pass.stillOpen),
            "OK closes the error box",
          );
          // The size message's colour by its name, as the tool gives it.
          const seen = passes.map(({ result, className }) => ({ ...result, colour: className }));
          // The pass leaves Edit6 as an earlier pass wrote it, so the tool starts from the same.
          const lines = sets.map((set, i) => ({
            ...set,
            Edit6: i === 0 ? "" : seen[i - 1].Edit6,
            Edit6Color: i === 0 ? "clWindowText" : seen[i - 1].colour,
          }));
          const answers = batch(lines);
          const kinds = new Set();
          answers.forEach((answer, i) => {
            kinds.add(answer.error?.kind ?? "none");
            const expected = Object.fromEntries(outputs.map((id) => [id, answer[id]]));
            expected.colour = answer.Edit6Color;
            expected.error = answer.error ? answer.error.shown : null;
            assert.deepEqual(seen[i], expected, `field set ${i + 1}: ${JSON.stringify(lines[i])}`);
          });
          assert.deepEqual([...kinds].sort(), [
            "EConvertError",
            "EInvalidOp",
            "EOverflow",
            "EVariantOverflowError",
            "EVariantTypeCastError",
            "EZeroDivide",
            "none",
          ]);
          await page.close();
        });
      });
    });
  }

  // What only Chromium's DevTools protocol can do: hold or refuse a request, another locale, no
  // network, another font configuration.
  describe("the window's page in Chromium", inChromiumOnly, () => {
    let browser;
    before(async () => {
      browser = await launch();
    });
    after(async () => browser?.close());

    it("has no axe-core violation but the designed colour of the size message", async () => {
      // The window's colours are its design: the size message's red and blue on the window's
      // grey are what the desktop window shows.
      const page = await openPage(browser, windowPage);
      await typeWorkedExample(page);
      const states = {
        typed: () => {},
        "with 詳細 and the disclaimer open": () => {
          document.getElementById("Details").open = true;
          document.getElementById("Button1").click();
        },
      };
      const found = [];
      for (const [state, prepare] of Object.entries(states)) {
        await page.evaluate(prepare);
        const violations = await page.evaluate(async (source) => {
          (0, eval)(source);
          return (await window.axe.run(document, { resultTypes: ["violations"] })).violations.map(
            (violation) =>
              `${violation.id}: ${violation.nodes.map((node) => node.target).join(", ")}`,
          );
        }, axeSource);
        found.push(...violations.map((violation) => `${state}: ${violation}`));
      }
      // With the disclaimer open the panel covers the size message.
      assert.deepEqual(found, ["typed: color-contrast: #Edit6"]);
      await page.close();
    });

    describe("the module", () => {
      it("keeps 詳細 hidden until the module is ready, having nothing to show before", async () => {
        // A context of its own: the service worker of the earlier tests would serve the module
        // past the interception that holds it.
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setRequestInterception(true);
        let releaseModule;
        const moduleHeld = new Promise((resolve) => (releaseModule = resolve));
        page.on("request", async (request) => {
          if (request.url().endsWith(".wasm")) await moduleHeld;
          request.continue();
        });
        await page.goto(windowPage, { waitUntil: "domcontentloaded" });
        assert.equal(await page.evaluate(() => document.getElementById("Details").hidden), true);
        releaseModule();
        await page.waitForFunction(
          () => !document.getElementById("Form1").hasAttribute("aria-busy"),
        );
        assert.equal(await page.evaluate(() => document.getElementById("Details").hidden), false);
        await context.close();
      });
      it("says so when the module or its loader cannot be loaded, rather than staying busy", async () => {
        for (const missing of ["tavrino.wasm", "tavrino.js"]) {
          const context = await browser.createBrowserContext(); // no service worker to answer instead
          const page = await context.newPage();
          await page.setRequestInterception(true);
          page.on("request", (request) =>
            request.url().endsWith(`/${missing}`)
              ? request.respond({ status: 404, body: "" })
              : request.continue(),
          );
          await page.goto(windowPage);
          await page.waitForFunction(
            () => !document.getElementById("Form1").hasAttribute("aria-busy"),
          );
          const state = await page.evaluate(() => ({
            message: document.getElementById("LoadError").hidden
              ? null
              : document.getElementById("LoadError").textContent,
            role: document.getElementById("LoadError").getAttribute("role"),
            details: document.getElementById("Details").hidden,
          }));
          assert.deepEqual(
            state,
            {
              message: "計算機を読み込めませんでした。ページを再読み込みしてください。",
              role: "alert",
              details: true,
            },
            missing,
          );
          await context.close();
        }
      });
    });

    describe("decimal separator", () => {
      const standard = { Edit1: "195", ComboBox1: "65", ComboBox3: "15" };
      for (const [locale, query, expected] of [
        ["en-US", "", "634.5"],
        ["en-US", "?decimal=,", "634,5"],
        ["de-DE", "", "634,5"],
        ["de-DE", "?decimal=.", "634.5"],
      ]) {
        it(`shows ${expected} in ${locale}${query ? ` with ${query}` : ""}`, async () => {
          // A context of its own, away from the service worker of the earlier tests: a new page in
          // the same context as that worker failed now and then ("Session with given id not found").
          const context = await browser.createBrowserContext();
          const page = await context.newPage();
          const session = await page.createCDPSession();
          await session.send("Emulation.setLocaleOverride", { locale });
          await page.goto(windowPage + query, { waitUntil: "load" });
          await page.waitForFunction(
            () => !document.getElementById("Form1").hasAttribute("aria-busy"),
          );
          await fill(page, standard);
          assert.equal((await shown(page)).Edit3, expected);
          // Reading follows the same separator: the other one is no number.
          await fill(page, {
            Edit8: "1" + (expected.includes(",") ? "," : ".") + "5",
            Edit2: "195",
          });
          assert.equal((await shown(page)).error, null);
          await context.close();
        });
      }
    });

    describe("offline", () => {
      it("works after a reload with the network switched off", async () => {
        const page = await openPage(browser, windowPage);
        await controlledByServiceWorker(page);
        await page.setOfflineMode(true);
        await page.reload({ waitUntil: "load" });
        await page.waitForFunction(
          () => !document.getElementById("Form1").hasAttribute("aria-busy"),
        );
        await typeWorkedExample(page);
        assert.equal((await shown(page)).Edit7, "24.89");
        const manifest = await page.evaluate(async () =>
          (await fetch("manifest.webmanifest")).json(),
        );
        assert.equal(manifest.display, "standalone");
        await page.close();
      });
    });

    describe("the window font", () => {
      // How the window face draws each character the page holds, one at a time: its width, and
      // whether it is the box drawn for a character no face has (a code point of private use).
      const characterGlyphs = (page) =>
        page.evaluate(async () => {
          await document.fonts.ready;
          const context = document.createElement("canvas").getContext("2d");
          context.font = '12px "Tavrino Gothic"';
          const drawing = (character) => {
            context.clearRect(0, 0, 32, 32);
            context.fillText(character, 0, 16);
            return context.getImageData(0, 0, 32, 32).data.join();
          };
          const noGlyph = drawing("\u{10FFFD}");
          const characters = [...new Set(document.body.textContent.replace(/\s/g, ""))].sort();
          return characters.map((character) => ({
            character,
            width: context.measureText(character).width,
            missing: drawing(character) === noGlyph,
          }));
        });

      it("draws every character of the page from the subset where no Japanese face is installed", async () => {
        const installed = await openPage(browser, windowPage);
        const expected = await characterGlyphs(installed);
        await installed.close();

        // A font configuration that knows only the Latin DejaVu faces.
        const folder = mkdtempSync(join(tmpdir(), "tavrino-fonts-"));
        const config = join(folder, "fonts.conf");
        writeFileSync(
          config,
          `<?xml version="1.0"?>
  <!DOCTYPE fontconfig SYSTEM "fonts.dtd">
  <fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>${folder}</cachedir></fontconfig>
  `,
        );
        const bare = await launch({ FONTCONFIG_FILE: config });
        try {
          const page = await openPage(bare, windowPage);
          const fetched = await page.evaluate(() =>
            performance.getEntriesByType("resource").map((entry) => entry.name),
          );
          assert.ok(
            fetched.some((name) => name.endsWith("/ipagp-subset.woff2")),
            fetched.join(" "),
          );
          const glyphs = await characterGlyphs(page);
          assert.deepEqual(
            glyphs.map((glyph) => glyph.character),
            expected.map((glyph) => glyph.character),
          );
          assert.deepEqual(
            glyphs.filter((glyph) => glyph.missing).map((glyph) => glyph.character),
            [],
          );
          // One from a Latin face would stand several pixels narrower or wider; the web font's
          // advances are whole pixels, rounded either way.
          for (const [index, { character, width }] of glyphs.entries()) {
            assert.ok(
              Math.abs(width - expected[index].width) < 1,
              `${character}: ${width} against ${expected[index].width}`,
            );
          }
        } finally {
          await bare.close();
          rmSync(folder, { recursive: true, force: true });
        }
      });
    });

    describe("layout", () => {
      // Every box of the window: no two labels, edits, lists or buttons may overlap, and none may
      // leave the screen.
      const boxes = (page) =>
        page.evaluate(() =>
          [
            ...document.querySelectorAll(
              "#Form1 > span, #Form1 > input, #Form1 > select, #Form1 > button",
            ),
          ].map((element) => {
            const { left, top, right, bottom } = element.getBoundingClientRect();
            return { id: element.id, left, top, right, bottom };
          }),
        );

      it("scales the window to the full width of a 390 x 844 phone screen", async () => {
        const page = await openPage(browser, windowPage, {
          width: 390,
          height: 844,
          isMobile: true,
          hasTouch: true,
          deviceScaleFactor: 2,
        });
        const form = await page.$eval("#Form1", (element) =>
          element.getBoundingClientRect().toJSON(),
        );
        assert.ok(
          Math.abs(form.left) < 0.5 && Math.abs(form.width - 390) < 1,
          JSON.stringify(form),
        );
        const all = await boxes(page);
        for (const box of all) {
          assert.ok(
            box.left >= -0.5 && box.right <= 390.5 && box.bottom <= form.bottom + 0.5,
            `${box.id} clipped`,
          );
        }
        // The design lets a unit label touch its list by one pixel; nothing overlaps by more.
        const allowed = (form.width / 361) * 1 + 0.5;
        for (const [i, a] of all.entries()) {
          for (const b of all.slice(i + 1)) {
            const overlap =
              Math.min(a.right, b.right) - Math.max(a.left, b.left) > allowed &&
              Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > allowed;
            assert.ok(!overlap, `${a.id} overlaps ${b.id}`);
          }
        }
        const scroll = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(scroll <= 390, `the page scrolls sideways (${scroll})`);
        await typeWorkedExample(page);
        mkdirSync(artefacts, { recursive: true });
        await page.screenshot({ path: `${artefacts}/phone-390x844.png` });
        await page.close();
      });

      it("stands at its designed size, centred, on a desktop", async () => {
        const page = await openPage(browser, windowPage, { width: 1280, height: 800 });
        const form = await page.$eval("#Form1", (element) =>
          element.getBoundingClientRect().toJSON(),
        );
        assert.deepEqual([form.width, form.height], [361, 217]);
        assert.ok(Math.abs(form.left - (1280 - 361) / 2) <= 1);
        await page.close();
      });
    });
  });
});

// Sets the inputs of a field set as a user would have left them, then runs one pass through
// the change event of the last, as a typed character does; returns what the page shows.
async function fill(page, set) {
  const [{ result }] = await page.evaluate(passesInPage, [set], outputs, false);
  return result;
}

// Runs in the page, so that hundreds of passes take one round trip: for each field set, fills it
// in as fill() does and returns what the page shows then, with Edit6's colour also by its class
// name. With closeErrors, an open error box is closed by its OK button before the next set.
function passesInPage(sets, ids, closeErrors) {
  const box = document.getElementById("ErrorBox");
  return sets.map((set) => {
    let last = null;
    for (const [id, text] of Object.entries(set)) {
      last = document.getElementById(id);
      if (last.tagName === "SELECT")
        last.selectedIndex = [...last.options].findIndex((option) => option.text === text);
      else last.value = text;
    }
    last?.dispatchEvent(
      new Event(last.tagName === "SELECT" ? "change" : "input", { bubbles: true }),
    );
    const edit6 = document.getElementById("Edit6");
    const result = {
      ...Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])),
      colour: getComputedStyle(edit6).color,
      error: box.open ? document.getElementById("ErrorMessage").textContent : null,
    };
    if (closeErrors && box.open) document.getElementById("ErrorOK").click();
    return { result, className: edit6.className || "clWindowText", stillOpen: box.open };
  });
}
