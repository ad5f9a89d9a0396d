// The calculator's printed sheet, a suite of the calculator's tests in Chromium (whose PDF
// output it reads back with poppler's pdfinfo and pdftotext): one A4 page with the day, both
// tyres, the results and verdicts, the wheels when given and the disclaimer's first sentence,
// and none of the page's buttons, links, hints or sections of tables, nor what a case must
// not say.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { query } from "./calculator_address.mjs";

const ready = () => document.getElementById("calculator").hasAttribute("data-ready");
const settled = () => !document.querySelector(".results").hasAttribute("aria-busy");

function poppler(tool, args) {
  const run = spawnSync(tool, args, { encoding: "utf8" });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

// What the sheet of a page says, and how many pages it takes.
export async function printedSheet(page, folder) {
  const file = join(folder, "sheet.pdf");
  writeFileSync(file, await page.pdf({ format: "A4" }));
  return {
    file,
    pages: Number(/^Pages:\s+(\d+)$/m.exec(poppler("pdfinfo", [file]))[1]),
    text: poppler("pdftotext", ["-layout", file, "-"]),
  };
}

// The suite in the browser and on the site that `session()` gives once its tests start.
export function describePrint(session) {
  describe("the printed sheet", () => {
    let server;
    let page;
    let folder;
    before(async () => {
      let browser;
      ({ browser, server } = session());
      page = await browser.newPage();
      await page.setViewport({ width: 390, height: 844 });
      folder = mkdtempSync(join(tmpdir(), "tavrino-print-"));
    });
    after(async () => {
      await page?.close();
      if (folder) rmSync(folder, { recursive: true, force: true });
    });

    const worked = { std: "195/65R15", cmp: "205/55R16", speed: "100", dist: "1000", litres: "40" };
    const cases = [
      ["the worked example", worked, ["約 0.41%", "99.6", "995.9", "24.89", "適合"]],
      [
        "wheels past the fender, every section open",
        {
          ...worked,
          std: "205/55R16",
          cmp: "225/45R17",
          wheel: "16x6.5J+50",
          newwheel: "17x8J+38",
          clearance: "8",
        },
        ["約 0.38%", "16x6.5J+50", "17x8J+38", "ホイールを替えると", "16.5 mm はみ出し", "不適合"],
      ],
      ["a field in error", { ...worked, speed: "abc" }, ["約 0.41%", "数字で入力してください"]],
      [
        "a placard pressure a tyre without a load index cannot use",
        { ...worked, cmp: "205/55R16 91V", pressure: "230" },
        ["指定空気圧: 空気圧の比較には標準タイヤのロードインデックスが必要です"],
        ["入力を待っています"],
      ],
      [
        "a placard pressure above the standard tyre's table, against an XL tyre",
        { ...worked, std: "205/55R16 91V", cmp: "225/45R17 94W XL", pressure: "350" },
        ["指定空気圧を確かめてください", "180〜250 kPa）より高すぎます"],
        ["入力を待っています", "指定空気圧を入れてください"],
      ],
      [
        "three candidates at the placard pressure, with wheels",
        {
          ...worked,
          std: "205/55R16 91V",
          cmp: "225/45R17 94W XL",
          cmp2: "215/45R17 91W",
          cmp3: "225/40R18 92W XL",
          pressure: "230",
          wheel: "16x6.5J+50",
          newwheel: "17x7.5J+48",
          clearance: "8",
        },
        [
          "候補の比較",
          "215/45R17 91W",
          "225/40R18 92W XL",
          "指定空気圧",
          "230",
          "ホイールを替えると",
        ],
      ],
    ];
    for (const [label, set, says, never = []] of cases) {
      it(`prints ${label} on one A4 page`, async () => {
        await page.goto(server.url + query(set), { waitUntil: "load" });
        await page.waitForFunction(ready);
        await page.evaluate(() => {
          for (const details of document.querySelectorAll("details")) details.open = true;
          document.getElementById("calculator").requestSubmit();
        });
        await page.waitForFunction(settled);
        await new Promise((resolve) => setTimeout(resolve, 1000)); // the messages' delay
        const sheet = await printedSheet(page, folder);
        assert.equal(sheet.pages, 1, label);
        const today = new Date();
        const day = `${today.getFullYear()}年${today.getMonth() + 1}月${today.getDate()}日`;
        for (const text of [day, set.std, set.cmp, "結果", "車検の速度計検査", ...says])
          assert.ok(sheet.text.includes(text), `${label}: no 「${text}」 in\n${sheet.text}`);
        assert.match(sheet.text, /計算結果は目安です。\s*$/, label);
        for (const text of [
          "計算する",
          "共有",
          "印刷",
          "従来の画面",
          "詳しい比較",
          "インチアップ",
          "例 195/65R15、225/45R17",
          "コピー",
          "足す",
          ...never,
        ])
          assert.ok(!sheet.text.includes(text), `${label}: 「${text}」 in\n${sheet.text}`);
      });
    }

    it("has a button that prints", async () => {
      await page.goto(server.url + query(worked), { waitUntil: "load" });
      await page.waitForFunction(ready);
      const printed = await page.evaluate(() => {
        let calls = 0;
        window.print = () => calls++;
        document.getElementById("print").click();
        return calls;
      });
      assert.equal(printed, 1);
    });
  });
}
