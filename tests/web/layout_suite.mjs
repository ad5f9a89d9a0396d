// The calculator as a phone shows it, a suite the calculator's tests run in each browser: the
// answer in view while any field is typed into (also with the on-screen keyboard up), the wheel
// result beside the wheel fields, nothing moving when a section appears, the page's length, no
// word cut at a line's end, the shared address and its confirmation.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { query, workedExample } from "./calculator_address.mjs";

const ready = () => document.getElementById("calculator").hasAttribute("data-ready");
const settled = () => !document.querySelector(".results").hasAttribute("aria-busy");

const wheelExample = {
  ...workedExample,
  std: "205/55R16",
  cmp: "225/45R17",
  wheel: "16x6.5J+50",
  newwheel: "17x8J+38",
  clearance: "8",
};
const fields = [
  "std",
  "cmp",
  "speed",
  "dist",
  "litres",
  "wheel",
  "newwheel",
  "clearance",
  "vehicle",
];
// A phone's screen, and what is left of it with the on-screen keyboard up.
const screens = [
  { width: 360, height: 740 },
  { width: 360, height: 440 },
];

// The suite in the browser and on the site that `session()` gives once its tests start.
export function describeLayout(session) {
  describe("the phone layout", () => {
    let server;
    let page;
    before(async () => {
      let browser;
      ({ browser, server } = session());
      page = await browser.newPage();
    });
    after(async () => page?.close());

    async function open(set, viewport) {
      await page.setViewport({ ...viewport, isMobile: true, hasTouch: true });
      await page.goto(server.url + query(set), { waitUntil: "load" });
      // Without a comparison in the address the module loads once a field has the focus.
      if (Object.keys(set).length === 0) await page.focus("#std");
      await page.waitForFunction(ready);
      await page.waitForFunction(settled);
    }

    for (const screen of screens) {
      it(`keeps the size message, the actual speed and the inspection in view at ${screen.width} x ${screen.height}`, async () => {
        await open(wheelExample, screen);
        for (const key of fields) {
          await page.evaluate(() => scrollTo(0, 0));
          await page.focus(`#${key}`);
          const seen = await page.evaluate((name) => {
            const box = (element) => element.getBoundingClientRect();
            const summary = document.getElementById("summary");
            const field = box(document.getElementById(name));
            return {
              summary: [box(summary).top, box(summary).bottom],
              field: [field.top, field.bottom],
              shown: [...summary.querySelectorAll("[data-of]")].map((each) => each.textContent),
              results: ["difference", "actual_speed", "inspection"].map(
                (output) => document.querySelector(`output[name=${output}]`).value,
              ),
              wheels: box(document.getElementById("wheels")).top,
              lastField: box(document.getElementById("vehicle")).bottom,
            };
          }, key);
          const label = `${key} at ${screen.width} x ${screen.height}: ${JSON.stringify(seen)}`;
          assert.ok(seen.summary[0] >= 0 && seen.summary[1] <= screen.height, label);
          assert.ok(seen.field[0] >= seen.summary[1] && seen.field[1] <= screen.height, label);
          assert.deepEqual(seen.shown, seen.results, label);
          assert.ok(
            seen.results.every((text) => text !== ""),
            label,
          );
          // The wheel result follows the wheel fields, below the last of them.
          const gap = seen.wheels - seen.lastField;
          assert.ok(gap >= 0 && gap < 120, label);
        }
      });
    }

    it("moves nothing in view when the wheel result or a message appears", async () => {
      const { wheel, newwheel, clearance, ...tyres } = wheelExample;
      await open(tyres, screens[0]);
      for (const [key, text] of [
        ["wheel", wheel],
        ["newwheel", newwheel],
        ["clearance", "abc"],
        ["std", "205/55R16 91V"],
      ]) {
        await page.focus(`#${key}`);
        const top = () =>
          page.evaluate((name) => document.getElementById(name).getBoundingClientRect().top, key);
        const before = await top();
        await page.evaluate((name) => {
          document.getElementById(name).value = "";
        }, key);
        await page.keyboard.type(text);
        await page.waitForFunction(settled);
        await new Promise((resolve) => setTimeout(resolve, 1000)); // the messages' delay
        assert.equal(await top(), before, key);
      }
      assert.equal(await page.$eval("#wheels", (element) => element.hidden), false);
    });

    it("is at most three screens long at 360 x 740 with its sections closed", async () => {
      for (const set of [{}, workedExample]) {
        await open(set, screens[0]);
        const height = await page.evaluate(() => document.documentElement.scrollHeight);
        assert.ok(height <= 3 * 740, `${JSON.stringify(set)}: ${height} px`);
      }
    });

    it("cuts no word at a line's end", async () => {
      // The words of the results and the wheel tables that a line's end once cut.
      const words = ["はみ出し", "サスペンション側", "リム外側の面", "フェンダーまでの隙間"];
      for (const width of [360, 390, 430]) {
        await open(wheelExample, { width, height: 740 });
        await page.evaluate(() => {
          for (const details of document.querySelectorAll("details")) details.open = true;
        });
        const cut = await page.evaluate((list) => {
          const found = [];
          const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
          for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const element = node.parentElement;
            if (!element || element.closest(".visually-hidden, title, [hidden]")) continue;
            for (const word of list) {
              for (
                let at = node.data.indexOf(word);
                at >= 0;
                at = node.data.indexOf(word, at + 1)
              ) {
                const range = document.createRange();
                range.setStart(node, at);
                range.setEnd(node, at + word.length);
                const lines = new Set(
                  [...range.getClientRects()].map((box) => Math.round(box.top)),
                );
                if (lines.size > 1) found.push(`${word} in 「${node.data}」`);
              }
            }
          }
          return found;
        }, words);
        assert.deepEqual(cut, [], `${width} px`);
      }
    });

    it("lists one and two inches up first, five sizes in view, each one tap from being compared", async () => {
      await open({ std: "195/65R15 91H", cmp: "205/55R16 91V", pressure: "230" }, screens[0]);
      await page.evaluate(() => {
        document.getElementById("finder").open = true;
      });
      await page.waitForSelector("#finder table");
      await page.evaluate(() => document.getElementById("finder").scrollIntoView());
      const first = await page.evaluate(() => ({
        captions: [...document.querySelectorAll("#finder caption")].map((each) => each.textContent),
        hidden: document.getElementById("finder-more").hidden,
        inView: [...document.querySelectorAll("#finder .pick")].filter((pick) => {
          const box = pick.getBoundingClientRect();
          return box.top >= 0 && box.bottom <= innerHeight && pick.offsetParent !== null;
        }).length,
        heading: document.querySelector("#finder-body p.hint").textContent,
      }));
      assert.deepEqual(first.captions, ["16 インチ", "17 インチ", "15 インチ", "18 インチ"]);
      assert.equal(first.hidden, true);
      assert.ok(first.inView >= 5, `${first.inView} sizes in view`);
      // At the placard pressure of the form.
      assert.match(first.heading, /要る LI：空気圧 230 kPa で標準タイヤと同じ荷重を支える/);
      await page.click("#finder .more-sizes");
      assert.equal(await page.$eval("#finder-more", (element) => element.hidden), false);
      // The second size of 17 inches becomes the comparison tyre.
      const size = await page.evaluate(() => {
        const pick = document.querySelectorAll("#finder table")[1].querySelectorAll(".pick")[1];
        pick.click();
        return pick.textContent;
      });
      await page.waitForFunction(settled);
      const compared = await page.evaluate(() => ({
        cmp: document.getElementById("cmp").value,
        focused: document.activeElement.id,
        summary: document.querySelector("#summary [data-of=difference]").textContent,
      }));
      assert.deepEqual([compared.cmp, compared.focused], [size, "cmp"]);
      assert.match(compared.summary, /^約 [\d.]+%/);
    });

    it("sets the candidates side by side, a column each, and copies them as tab-separated text", async () => {
      const set = {
        std: "205/55R16 91V",
        cmp: "215/45R17 91W",
        cmp2: "225/45R17 94W XL",
        cmp3: "abc",
        pressure: "230",
        speed: "100",
      };
      // What the page shows with each candidate as the only comparison tyre.
      const alone = [];
      for (const cmp of [set.cmp, set.cmp2]) {
        await open({ ...set, cmp, cmp2: "", cmp3: "" }, screens[0]);
        alone.push(
          await page.evaluate(() =>
            ["cmp_diameter", "difference", "actual_speed", "inspection", "load"].map(
              (name) => document.querySelector(`output[name=${name}]`).value,
            ),
          ),
        );
      }
      await open(set, screens[0]);
      await new Promise((resolve) => setTimeout(resolve, 1000)); // the messages' delay
      const shown = await page.evaluate(async () => {
        let copied = null;
        Object.defineProperty(navigator, "clipboard", {
          value: { writeText: async (text) => (copied = text) },
        });
        document.getElementById("copy-candidates").click();
        await new Promise((resolve) => setTimeout(resolve, 100));
        const table = document.querySelector("#candidates table");
        return {
          fields: !document.getElementById("more-candidates").hidden,
          head: [...table.querySelectorAll("thead th")].map((cell) => cell.textContent),
          columns: [1, 2, 3].map((column) =>
            [...table.querySelectorAll("tbody tr")].map((row) => row.children[column].textContent),
          ),
          error: document.getElementById("cmp3-error").textContent,
          copied,
          toast: document.getElementById("toast").textContent,
        };
      });
      assert.equal(shown.fields, true);
      assert.deepEqual(shown.head.slice(1), ["215/45R17 91W", "225/45R17 94W XL", "比較タイヤ 3"]);
      assert.deepEqual(shown.columns[0].slice(0, 5), alone[0]);
      assert.deepEqual(shown.columns[1].slice(0, 5), alone[1]);
      assert.ok(
        shown.columns[2].every((cell) => cell === "－"),
        shown.columns[2].join(" "),
      );
      assert.match(shown.error, /^比較タイヤ 3: タイヤサイズ 'abc' の/);
      const lines = shown.copied.trimEnd().split("\n");
      assert.equal(lines.length, shown.columns[0].length + 1);
      assert.ok(
        lines.every((line) => line.split("\t").length === 4),
        shown.copied,
      );
      assert.equal(shown.toast, "表をコピーしました");
    });

    it("puts full-width input into the address as ASCII", async () => {
      await open({}, screens[0]);
      await page.focus("#std");
      await page.keyboard.type("１９５／６５Ｒ１５");
      await page.focus("#speed");
      await page.keyboard.type("１００");
      assert.equal(await page.evaluate(() => location.search), "?std=195/65R15&speed=100");
    });

    it("shows where the address went when it is copied", async () => {
      await open(workedExample, screens[0]);
      const shown = await page.evaluate(async () => {
        Object.defineProperty(navigator, "share", { value: undefined });
        Object.defineProperty(navigator, "clipboard", { value: { writeText: async () => {} } });
        document.getElementById("share").click();
        await new Promise((resolve) => setTimeout(resolve, 100));
        const toast = document.getElementById("toast");
        const box = toast.getBoundingClientRect();
        return {
          text: toast.textContent,
          visible: !toast.hidden && box.top >= 0 && box.bottom <= innerHeight && box.width > 44,
        };
      });
      assert.deepEqual(shown, { text: "アドレスをコピーしました", visible: true });
    });
  });
}
