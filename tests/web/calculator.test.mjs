// The calculator at the page's address, in Chromium and Firefox ESR: the address's query as its
// form, its results against tavrino-cli, the messages of unreadable fields, what the live region
// speaks and the wheels; and in Chromium only typing before the module is ready, the layout at
// phone widths, axe-core, the form without JavaScript, the icons and a reload offline.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, describe, it } from "node:test";
import {
  browserNames,
  controlledByServiceWorker,
  inChromiumOnly,
  inEachBrowser,
  launch,
  serve,
} from "./browser.mjs";
import { describeLayout } from "./layout_suite.mjs";
import { describePrint } from "./print_suite.mjs";
import { describeWheels } from "./wheels_suite.mjs";
import { workedExample } from "./calculator_address.mjs";

const cli =
  process.env.TAVRINO_CLI ??
  new URL("../../build/default/cli/tavrino-cli", import.meta.url).pathname;
const axeSource = readFileSync(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8",
);
const figures = [
  "std_diameter",
  "cmp_diameter",
  "difference",
  "actual_speed",
  "actual_distance",
  "economy",
];
const keys = ["std", "cmp", "speed", "dist", "litres"];

function run(args) {
  return spawnSync(cli, args, { encoding: "utf8", env: { ...process.env, LC_ALL: "C" } });
}

// What the calculator must show for a field set, from tavrino-cli: the window's texts of the
// comparison, and from the report in JSON the inspection and the load and speed verdicts.
function expected(set) {
  const ascii = Object.fromEntries(
    Object.entries(set).map(([key, text]) => [key, text.normalize("NFKC")]),
  );
  const options = [
    ["--speed", ascii.speed],
    ["--distance", ascii.dist],
    ["--litres", ascii.litres],
  ]
    .filter(([, text]) => text)
    .flat();
  const text = run([ascii.std, ascii.cmp, ...options]);
  assert.equal(text.status, 0, text.stderr);
  const line = (pattern) => pattern.exec(text.stdout)?.[1] ?? "";
  const report = JSON.parse(run([ascii.std, ascii.cmp, "--details", "--json"]).stdout);
  const result = {
    std_diameter: line(/^標準タイヤ .*  タイヤ外径 (.*)$/m),
    cmp_diameter: line(/^比較タイヤ .*  タイヤ外径 (.*)$/m),
    difference: line(/^比較タイヤは標準タイヤに比べ (.*)$/m),
    actual_speed: line(/^時速\(Km\/h\) .*  実際の数値 (.*)$/m),
    actual_distance: line(/^距離\(Km\) .*  実際の数値 (.*)$/m),
    economy: line(/燃費 (.*)（Km\/L）$/m),
    inspection: report.inspection_japan.since_2007.pass ? "適合" : "不適合",
    load: "",
    speed_rating: "",
  };
  const [a, b] = [report.standard, report.comparison];
  // An XL tyre against one without: the loads part with the pressure, which the page asks for.
  const passenger = (tyre) => !tyre.light_truck && !tyre.commercial && tyre.form !== "flotation";
  if (a.load_kg && b.load_kg)
    result.load =
      passenger(a) && passenger(b) && a.extra_load !== b.extra_load
        ? "指定空気圧を入れてください"
        : b.load_kg >= a.load_kg
          ? "足ります"
          : "足りません";
  if (a.speed_kmh && b.speed_kmh)
    result.speed_rating = b.speed_kmh >= a.speed_kmh ? "足ります" : "足りません";
  return result;
}

function query(set) {
  return (
    "?" + new URLSearchParams(Object.entries(set).filter(([, text]) => text !== "")).toString()
  );
}

const ready = () => document.getElementById("calculator").hasAttribute("data-ready");

async function open(browser, url, viewport = { width: 390, height: 844 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: "load" });
  // Without a comparison in the address the module loads once a field has the focus.
  await page.focus("#std");
  await page.waitForFunction(ready);
  return page;
}

// Waits until the results show the fields as they are: the module answers from its worker.
function settledPage(page) {
  return page.waitForFunction(() => !document.querySelector(".results").hasAttribute("aria-busy"));
}

// Waits until the results and then the messages beside the fields show the latest answer.
async function answered(page) {
  await settledPage(page);
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
}

// The results as the page shows them, by output name.
async function results(page) {
  await settledPage(page);
  return page.evaluate(() =>
    Object.fromEntries(
      [...document.querySelectorAll("output")].map((output) => [output.name, output.value]),
    ),
  );
}

// Sets fields as typed and lets the input settle (a change, as when the field is left).
async function fill(page, set) {
  await page.evaluate((entries) => {
    for (const [key, text] of entries) {
      const input = document.getElementById(key);
      input.value = text;
      input.dispatchEvent(new Event("input", { bubbles: true }));
      input.dispatchEvent(new Event("change", { bubbles: true }));
    }
  }, Object.entries(set));
}

// The state of each field: its message, whether it is marked invalid and what describes it.
async function fieldStates(page, names = keys) {
  await answered(page);
  return page.evaluate(
    (names) =>
      Object.fromEntries(
        names.map((key) => {
          const input = document.getElementById(key);
          const message = document.getElementById(`${key}-error`);
          const describedBy = (input.getAttribute("aria-describedby") ?? "").split(" ");
          return [
            key,
            {
              invalid: input.getAttribute("aria-invalid") === "true",
              message: message.hidden ? null : message.textContent,
              described: describedBy.includes(message.id),
            },
          ];
        }),
      ),
    names,
  );
}

let server;
before(async () => {
  server = await serve();
});
after(() => server?.stop());

const cases = [
  ["the worked example", workedExample],
  [
    "full-width sizes and readings",
    { std: "１９５／６５Ｒ１５", cmp: "２０５／５５Ｒ１６", speed: "６０", dist: "", litres: "" },
  ],
  [
    "service descriptions",
    { std: "195/65R15 91H", cmp: "205/55R16 88V", speed: "", dist: "", litres: "" },
  ],
  [
    "extra load",
    { std: "225/45R17 94W XL", cmp: "215/45R17 91W", speed: "80", dist: "250.5", litres: "33.3" },
  ],
  [
    "the same size",
    { std: "195/65R15", cmp: "195/65R15", speed: "100", dist: "1000", litres: "40" },
  ],
  [
    "a larger tyre",
    { std: "205/55R16", cmp: "195/65R15", speed: "60.5", dist: "123.4", litres: "12" },
  ],
  [
    "one that fails the inspection",
    { std: "195/65R15", cmp: "255/40R19", speed: "100", dist: "", litres: "" },
  ],
  ["lower case", { std: "p215/60r16 95h", cmp: "225/55zr16", speed: "", dist: "", litres: "" }],
];

// The suites side by side, each in a browser of its own.
describe("the calculator", { concurrency: true }, () => {
  for (const name of browserNames) {
    describe(`the calculator in ${name}`, inEachBrowser, () => {
      let browser;
      before(async () => {
        browser = await launch({}, name);
      });
      after(async () => browser?.close());

      it("shows the window's texts and the verdicts for a comparison in the address", async () => {
        const page = await open(browser, server.url);
        for (const [label, set] of cases) {
          await page.goto(server.url + query(set), { waitUntil: "load" });
          await page.waitForFunction(ready);
          assert.deepEqual(await results(page), expected(set), label);
          const fields = await page.evaluate(
            (names) => names.map((key) => document.getElementById(key).value),
            keys,
          );
          assert.deepEqual(
            fields,
            keys.map((key) => set[key]),
            label,
          );
        }
        await page.close();
      });

      it("compares sizes the window's lists cannot hold by the window's rules on their diameters", async () => {
        const page = await open(browser, server.url);
        // The figures as tests/model/compare_test.cpp checks them by hand.
        for (const [std, cmp, difference, actualSpeed] of [
          ["31x10.50R15 109S", "235/75R15 109S", "約 6.85%　小さいです", "93.2"],
          ["145R12 6PR", "145/80R12 80/78N LT", "約 1.07%　小さいです", "98.9"],
          ["195/65R15", "245/25R20", "約 0.63%　小さいです", "99.4"],
        ]) {
          await page.goto(server.url + query({ std, cmp, speed: "100" }), { waitUntil: "load" });
          await page.waitForFunction(ready);
          const cliText = run([std, cmp]).stdout;
          const report = JSON.parse(run([std, cmp, "--details", "--json"]).stdout);
          const shown = await results(page);
          assert.deepEqual(
            shown,
            {
              std_diameter: /^標準タイヤ .*  タイヤ外径 (.*)$/m.exec(cliText)[1],
              cmp_diameter: /^比較タイヤ .*  タイヤ外径 (.*)$/m.exec(cliText)[1],
              difference,
              actual_speed: actualSpeed,
              actual_distance: "",
              economy: "",
              inspection: report.inspection_japan.since_2007.pass ? "適合" : "不適合",
              load: shown.load,
              speed_rating: shown.speed_rating,
            },
            std,
          );
        }
        await page.close();
      });

      it("keeps the comparison in the address as it is typed, so a reload restores it", async () => {
        const page = await open(browser, server.url);
        await page.focus("#std");
        await page.keyboard.type("195/65R15");
        await page.focus("#cmp");
        await page.keyboard.type("205/55R16");
        await page.focus("#speed");
        await page.keyboard.type("100");
        assert.equal(
          await page.evaluate(() => location.search),
          "?std=195/65R15&cmp=205/55R16&speed=100",
        );
        await page.reload({ waitUntil: "load" });
        await page.waitForFunction(ready);
        const shown = await results(page);
        assert.deepEqual([shown.difference, shown.actual_speed], ["約 0.41%　小さいです", "99.6"]);
        await page.close();
      });

      it("names each field that cannot be read beside it, without a dialog, and waits for it", async () => {
        // How tyre/ says what is wrong with a size or a pressure, as tavrino-cli quotes it.
        const refusal = (size) =>
          run([size, "205/55R16"])
            .stderr.trim()
            .replace(/^tavrino-cli: 標準タイヤ: /, "");
        const pressureRefusal = (kpa) =>
          run([workedExample.std, workedExample.cmp, "--pressure", kpa])
            .stderr.trim()
            .replace(/^tavrino-cli: --pressure: /, "");
        // Each row: the fields set, the field in error, its message and whether the results
        // wait for it.
        const errorCases = [
          [{ std: "195/6" }, "std", `標準タイヤ: ${refusal("195/6")}`],
          [{ cmp: "abc" }, "cmp", `比較タイヤ: ${refusal("abc")}`],
          [{ cmp: "195/65R31" }, "cmp", `比較タイヤ: ${refusal("195/65R31")}`],
          [{ speed: "abc" }, "speed", "速度: 数字で入力してください（例 100、小数点は「.」）"],
          [{ speed: "1,5" }, "speed", "速度: 数字で入力してください（例 100、小数点は「.」）"],
          [
            { dist: "1E400" },
            "dist",
            "距離: 計算できない大きさの数です。1000 のような数を入力してください",
          ],
          [{ litres: "0" }, "litres", "給油量: 0 より大きい数を入力してください（例 40）"],
          [{ speed: "-5" }, "speed", "速度: 0 より大きい数を入力してください（例 100）"],
          [{ dist: "－５" }, "dist", "距離: 0 より大きい数を入力してください（例 1000）"],
          [{ litres: "-0.5" }, "litres", "給油量: 0 より大きい数を入力してください（例 40）"],
          [
            { dist: "", litres: "x" },
            "litres",
            "給油量: 数字で入力してください（例 40、小数点は「.」）",
          ],
          [
            { pressure: "abc" },
            "pressure",
            pressureRefusal("abc").replace(/^空気圧 /, "指定空気圧 "),
          ],
          // A placard pressure that reads but that a tyre without a load index cannot use holds
          // no result up: its message says why there is no load at it.
          [{ pressure: "230" }, "pressure", `指定空気圧: ${pressureRefusal("230")}`, false],
        ];
        const names = [...keys, "pressure"];
        const page = await open(browser, server.url + query(workedExample));
        for (const [set, key, message, waits = true] of errorCases) {
          await fill(page, set);
          const states = await fieldStates(page, names);
          const others = names.filter((other) => other !== key).map((other) => states[other]);
          assert.deepEqual(
            states[key],
            { invalid: true, message, described: true },
            JSON.stringify(set),
          );
          // One level of parentheses, and the field named once.
          assert.doesNotMatch(states[key].message, /（[^）]*（/);
          const name = message.split(/[: ]/)[0];
          assert.equal(states[key].message.split(name).length, 2, states[key].message);
          assert.ok(
            others.every((state) => !state.invalid && state.message === null),
            JSON.stringify(states),
          );
          const page_ = await page.evaluate(() => ({
            dialog: document.querySelector("dialog") !== null,
            waiting: document.getElementById("waiting").textContent,
          }));
          assert.equal(page_.dialog, false);
          if (waits)
            assert.match(
              page_.waiting,
              new RegExp(`${message.split(/[: ]/)[0]}.*の入力を待っています`),
            );
          else assert.equal(page_.waiting, "", message);
          // The fields it stands for show nothing rather than an earlier result.
          const shown = await results(page);
          if (key === "std") assert.equal(shown.std_diameter, "");
          if (key === "speed") assert.equal(shown.actual_speed, "");
          if (key === "litres") assert.equal(shown.economy, "");
          await fill(page, { pressure: "", ...workedExample });
          assert.deepEqual(await results(page), expected(workedExample), "put right again");
          assert.ok(
            Object.values(await fieldStates(page, names)).every(
              (state) => !state.invalid && state.message === null,
            ),
          );
        }
        await page.close();
      });

      it("speaks once the input settles: what changed, in one polite live region", async () => {
        const page = await open(
          browser,
          server.url + query({ std: "195/65R15", cmp: "205/55R16" }),
        );
        await page.evaluate(() => {
          // When each key reached the page, and when the region said what.
          window.keys = [];
          window.heard = [];
          addEventListener("input", () => window.keys.push(performance.now()), true);
          const region = document.getElementById("announcement");
          new MutationObserver(() =>
            window.heard.push([performance.now(), region.textContent]),
          ).observe(region, { childList: true, characterData: true, subtree: true });
        });
        const regions = await page.evaluate(() =>
          [
            ...document.querySelectorAll("[aria-live], [role=status], [role=alert]:not([hidden])"),
          ].map((element) => [element.getAttribute("role"), element.getAttribute("aria-live")]),
        );
        assert.deepEqual(regions, [["status", "polite"]]);
        // Waits until the region says `text`. Everything it said must come after the keys were
        // quiet for half a second at least, each text once: the page never speaks while keys
        // follow each other. (A busy machine may spread the keys so far apart that the page
        // rightly speaks between them, so what it said before `text` is not fixed.)
        const spokenUntil = async (text) => {
          await page.waitForFunction((last) => window.heard.at(-1)?.[1] === last, {}, text);
          const { keys, heard } = await page.evaluate(() => ({ keys, heard }));
          for (const [at, said] of heard) {
            const quiet = at - Math.max(...keys.filter((key) => key <= at));
            assert.ok(quiet >= 500, `「${said}」 ${Math.round(quiet)} ms after a key`);
          }
          const texts = heard.map(([, said]) => said);
          assert.equal(new Set(texts).size, texts.length, texts.join(" / "));
        };
        await page.focus("#speed");
        await page.keyboard.type("100");
        await spokenUntil("実際の速度 99.6 km/h");
        await page.focus("#cmp");
        await page.keyboard.press("Backspace");
        await page.keyboard.type("7");
        const larger = expected({ std: "195/65R15", cmp: "205/55R17", speed: "100" });
        await spokenUntil(
          `比較タイヤは標準タイヤに比べ ${larger.difference}、実際の速度 ${larger.actual_speed} km/h`,
        );
        // Nothing more once the input has settled.
        const count = await page.evaluate(() => heard.length);
        await new Promise((resolve) => setTimeout(resolve, 1000));
        assert.equal(await page.evaluate(() => heard.length), count);
        await page.close();
      });

      it("compares the loads at the placard pressure, and asks for it where XL meets standard load", async () => {
        // The loads of JATMA's and ETRTO's tables as tests/model/load_verdict_test.cpp cites them.
        const loadCases = [
          [
            { std: "205/55R16 91V", cmp: "225/45R17 94W XL" },
            "asks",
            "指定空気圧を入れてください",
            /運転席のドアの開口部などのラベル/,
          ],
          [
            { std: "205/55R16 91V", cmp: "225/45R17 94W XL", pressure: "230" },
            "fail",
            "足りません",
            /^指定空気圧 230 kPa で標準 600 kg、比較 555 kg。225\/45R17 94W XL は 260 kPa 以上にしてください$/,
          ],
          [
            { std: "205/55R16 91V", cmp: "235/45R17 97W XL", pressure: "２３０" },
            "pass",
            "足ります",
            /235\/45R17 97W XL は 230 kPa 以上にしてください$/,
          ],
          [
            { std: "205/55R16 91V", cmp: "225/45R17 94W XL", pressure: "350" },
            "asks",
            "指定空気圧を確かめてください",
            /。空気圧 350 kPa は標準タイヤの表（JATMA 標準、180〜250 kPa）より高すぎます$/,
          ],
          [
            { std: "195/65R15 91H", cmp: "205/55R16 91V", loadtable: "etrto" },
            "pass",
            "足ります",
            /^標準 91（615 kg）、比較 91（615 kg）$/,
          ],
        ];
        const page = await open(browser, server.url);
        for (const [set, tone, text, detail] of loadCases) {
          await page.goto(server.url + query(set), { waitUntil: "load" });
          await page.waitForFunction(ready);
          await settledPage(page);
          const shown = await page.evaluate(() => {
            const load = document.querySelector("output[name=load]");
            return {
              tone: load.className,
              text: load.value,
              detail: document.getElementById("load-detail").textContent,
              options: /--[a-z]/.test(document.body.innerText),
              pressure: document.getElementById("pressure").value,
            };
          });
          const label = JSON.stringify(set);
          assert.deepEqual([shown.tone, shown.text], [tone, text], label);
          assert.match(shown.detail, detail, label);
          assert.equal(shown.options, false, `${label}: a command-line option on the page`);
          assert.equal(shown.pressure, set.pressure ?? "", label);
        }
        await page.close();
      });

      describeWheels(() => ({ browser, server }));
      describeLayout(() => ({ browser, server }));
    });
  }

  describe("the calculator in Chromium", inChromiumOnly, () => {
    let browser;
    before(async () => {
      browser = await launch();
    });
    after(async () => browser?.close());

    describePrint(() => ({ browser, server }));

    it("can be typed into before its module is ready, and computes once it is", async () => {
      const page = await browser.newPage();
      // The module's worker starts only when the test says so.
      await page.evaluateOnNewDocument(() => {
        const RealWorker = window.Worker;
        let release;
        const held = new Promise((resolve) => (release = resolve));
        window.releaseModule = release;
        window.Worker = class {
          constructor(url) {
            this.listeners = [];
            held.then(() => {
              this.real = new RealWorker(url);
              for (const [type, listener] of this.listeners)
                this.real.addEventListener(type, listener);
            });
          }
          addEventListener(type, listener) {
            this.listeners.push([type, listener]);
          }
          postMessage(message) {
            this.real.postMessage(message);
          }
          terminate() {
            this.real?.terminate();
          }
        };
      });
      await page.goto(server.url, { waitUntil: "load" });
      await page.focus("#std");
      await page.keyboard.type("195/65R15");
      await page.focus("#cmp");
      await page.keyboard.type("205/55R16");
      const before = await page.evaluate(() => [
        document.getElementById("waiting").textContent,
        document.querySelector("output[name=difference]").value,
      ]);
      assert.deepEqual(before, ["計算の準備をしています", ""]);
      await page.evaluate(() => window.releaseModule());
      await page.waitForFunction(ready);
      assert.equal((await results(page)).difference, "約 0.41%　小さいです");
      await page.close();
    });

    it("says so when its module cannot be loaded, rather than waiting for ever", async () => {
      const page = await browser.newPage();
      // A worker whose script or module fails to load reports an error event.
      await page.evaluateOnNewDocument(() => {
        window.Worker = class extends EventTarget {
          constructor() {
            super();
            setTimeout(() => this.dispatchEvent(new Event("error")), 0);
          }
          postMessage() {}
          terminate() {}
        };
      });
      await page.goto(server.url + query(workedExample), { waitUntil: "load" });
      await page.waitForFunction(ready);
      const state = await page.evaluate(() => ({
        message: document.getElementById("load-error").hidden
          ? null
          : document.getElementById("load-error").textContent,
        role: document.getElementById("load-error").getAttribute("role"),
        waiting: document.getElementById("waiting").textContent,
      }));
      assert.deepEqual(state, {
        message: "計算機を読み込めませんでした。ページを再読み込みしてください。",
        role: "alert",
        waiting: "",
      });
      await page.close();
    });

    it("fits phone widths in every state: no sideways scroll, 44 px targets, 16 px text", async () => {
      const states = {
        filled: workedExample,
        error: {
          std: "195/65R15 91H",
          cmp: "abc/def/ghi",
          speed: "1,5",
          dist: "1E400",
          litres: "x",
        },
        open: {
          std: "225/45R17 94W XL",
          cmp: "235/40R18 95Y XL",
          speed: "100",
          dist: "1000",
          litres: "40",
        },
      };
      const page = await browser.newPage();
      for (const [state, set] of Object.entries(states)) {
        await page.setViewport({ width: 320, height: 800, isMobile: true, hasTouch: true });
        await page.goto(server.url + query(set), { waitUntil: "load" });
        await page.waitForFunction(ready);
        await page.evaluate(() => {
          for (const details of document.querySelectorAll("details")) details.open = true;
          document.getElementById("calculator").requestSubmit();
        });
        await answered(page);
        for (const width of [320, 360, 390, 430]) {
          await page.setViewport({ width, height: 800, isMobile: true, hasTouch: true });
          for (const textSize of ["100%", "200%"]) {
            const label = `${width} px, ${state}, text ${textSize}`;
            const measured = await page.evaluate((size) => {
              document.documentElement.style.fontSize = size;
              return {
                scroll: document.documentElement.scrollWidth,
                small: [...document.querySelectorAll("input, select, button, summary")]
                  .filter((element) => element.offsetParent !== null)
                  .map((element) => [
                    element.id || element.textContent,
                    element.getBoundingClientRect(),
                  ])
                  .filter(([, box]) => box.width < 44 || box.height < 44)
                  .map(([id, box]) => `${id} ${box.width}x${box.height}`),
                tiny: [
                  ...document.querySelectorAll(
                    "input, button, summary, output, dt, dd, label, p, td, th, li",
                  ),
                ]
                  .filter(
                    (element) =>
                      element.offsetParent !== null &&
                      parseFloat(getComputedStyle(element).fontSize) < 16,
                  )
                  .map((element) => element.id || element.textContent.slice(0, 20)),
                errors: document.querySelectorAll(".error:not([hidden])").length,
              };
            }, textSize);
            assert.ok(measured.scroll <= width, `${label}: scrolls sideways (${measured.scroll})`);
            assert.deepEqual(measured.small, [], label);
            assert.deepEqual(measured.tiny, [], label);
            assert.equal(measured.errors > 0, state === "error", label);
          }
        }
      }
      await page.close();
    });

    it("has no axe-core violation at 390 and 1280 px, light and dark, filled and in error", async () => {
      const page = await browser.newPage();
      const violations = [];
      const sets = [
        { ...workedExample, std: "195/65R15 91H", cmp: "205/55R16 88V" },
        { std: "195/6", cmp: "205/55R16", speed: "x", dist: "", litres: "0" },
        { ...workedExample, wheel: "15x6J+45", newwheel: "16x7J+38", clearance: "5" },
        { ...workedExample, wheel: "15x6J+45", newwheel: "7J" },
        {
          ...workedExample,
          std: "205/55R16 91V",
          cmp: "225/45R17 94W XL",
          cmp2: "215/45R17 91W",
          cmp3: "x",
          pressure: "230",
        },
        { ...workedExample, std: "205/55R16 91V", cmp: "225/45R17 94W XL" },
      ];
      for (const set of sets) {
        await page.goto(server.url + query(set), { waitUntil: "load" });
        await page.waitForFunction(ready);
        await page.evaluate((source) => {
          for (const details of document.querySelectorAll("details")) details.open = true;
          document.getElementById("calculator").requestSubmit();
          (0, eval)(source);
        }, axeSource);
        await answered(page);
        for (const width of [390, 1280]) {
          await page.setViewport({ width, height: 900 });
          for (const scheme of ["light", "dark"]) {
            await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
            const found = await page.evaluate(async () =>
              (await window.axe.run(document, { resultTypes: ["violations"] })).violations.map(
                (violation) =>
                  `${violation.id}: ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`,
              ),
            );
            if (found.length)
              violations.push(`${width} px ${scheme} ${JSON.stringify(set)}: ${found.join("; ")}`);
          }
        }
      }
      assert.deepEqual(violations, []);
      await page.close();
    });

    it("is one page with one h1, landmarks, and a link to the window page", async () => {
      const page = await open(browser, server.url);
      const structure = await page.evaluate(() => ({
        title: document.title,
        h1: [...document.querySelectorAll("h1")].map((heading) => heading.textContent),
        landmarks: ["header", "main", "footer"].map(
          (tag) => document.querySelectorAll(`body > ${tag}`).length,
        ),
        window: [...document.querySelectorAll("a[href*='window.html']")].map(
          (link) => link.textContent,
        ),
        form: [document.forms[0].method, new URL(document.forms[0].action).pathname],
        inputs: [...document.querySelectorAll("input")].map((input) => [
          input.name,
          input.inputMode,
          input.getAttribute("autocapitalize"),
          input.spellcheck,
          input.autocomplete,
        ]),
      }));
      assert.deepEqual(structure, {
        title: "Tavrino — タイヤサイズ比較",
        h1: ["タイヤサイズ比較"],
        landmarks: [1, 1, 1],
        window: ["従来の画面", "従来の画面（デスクトップ版と同じ計算機）"],
        form: ["get", "/"],
        inputs: [
          ["std", "", "characters", false, "off"],
          ["cmp", "", "characters", false, "off"],
          ["cmp2", "", "characters", false, "off"],
          ["cmp3", "", "characters", false, "off"],
          ["pressure", "numeric", null, false, "off"],
          ["speed", "decimal", null, false, "off"],
          ["dist", "decimal", null, false, "off"],
          ["litres", "decimal", null, false, "off"],
          ["wheel", "", "characters", false, "off"],
          ["newwheel", "", "characters", false, "off"],
          ["clearance", "", null, false, "off"],
        ],
      });
      await page.click("a[href*='window.html']");
      await page.waitForFunction(() => document.getElementById("Form1") !== null);
      const back = await page.evaluate(() =>
        [...document.querySelectorAll("a")].map((link) => new URL(link.href).pathname),
      );
      assert.ok(back.includes("/"), back.join(" "));
      await page.close();
    });

    it("submits its fields as the address's query without JavaScript", async () => {
      const page = await browser.newPage();
      await page.setJavaScriptEnabled(false);
      await page.goto(server.url, { waitUntil: "load" });
      await page.type("#std", "195/65R15");
      await page.type("#cmp", "205/55R16");
      await page.type("#speed", "100");
      await Promise.all([page.waitForNavigation(), page.click("button[type=submit]")]);
      const address = new URL(page.url());
      assert.equal(address.pathname, "/");
      assert.deepEqual(Object.fromEntries(address.searchParams), {
        std: "195/65R15",
        cmp: "205/55R16",
        cmp2: "",
        cmp3: "",
        pressure: "",
        loadtable: "",
        speed: "100",
        dist: "",
        litres: "",
        wheel: "",
        newwheel: "",
        clearance: "",
        vehicle: "",
      });
      await page.close();
    });

    it("shares the address, copying it where there is no share sheet", async () => {
      const page = await open(browser, server.url + query(workedExample));
      const copied = await page.evaluate(async () => {
        let text = null;
        Object.defineProperty(navigator, "share", { value: undefined });
        Object.defineProperty(navigator, "clipboard", {
          value: {
            writeText: async (value) => {
              text = value;
            },
          },
        });
        document.getElementById("share").click();
        await new Promise((resolve) => setTimeout(resolve, 100));
        return [text, location.href, document.getElementById("announcement").textContent];
      });
      assert.equal(copied[0], copied[1]);
      assert.equal(copied[2], "アドレスをコピーしました");
      await page.close();
    });

    it("is installable: 192 and 512 px icons, one maskable, a 180 px apple-touch-icon", async () => {
      const page = await open(browser, server.url);
      const icons = await page.evaluate(async () => {
        const size = (href) =>
          new Promise((resolve, reject) => {
            const image = new Image();
            image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
            image.onerror = reject;
            image.src = href;
          });
        const manifest = await (
          await fetch(document.querySelector("link[rel=manifest]").href)
        ).json();
        const listed = [];
        for (const icon of manifest.icons.filter((each) => each.type === "image/png")) {
          listed.push([
            icon.sizes,
            await size(new URL(icon.src, location.href).href),
            icon.purpose ?? "any",
          ]);
        }
        return {
          listed,
          apple: await size(document.querySelector("link[rel=apple-touch-icon]").href),
          start: manifest.start_url,
        };
      });
      assert.deepEqual(icons.listed, [
        ["192x192", "192x192", "any"],
        ["512x512", "512x512", "any"],
        ["512x512", "512x512", "maskable"],
      ]);
      assert.equal(icons.apple, "180x180");
      assert.equal(icons.start, "./");
      await page.close();
    });

    it("works offline after a first visit that computed nothing", async () => {
      // A context of its own: no service worker that an earlier test registered.
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(server.url, { waitUntil: "load" });
      await controlledByServiceWorker(page);
      await page.setOfflineMode(true);
      await page.goto(server.url + query(workedExample), { waitUntil: "load" });
      await page.waitForFunction(ready);
      assert.equal((await results(page)).economy, "24.89");
      await page.goto(`${server.url}window.html`, { waitUntil: "load" });
      assert.ok(await page.evaluate(() => document.getElementById("Form1") !== null));
      await context.close();
    });
  });
});
