// The calculator's wheels, a suite the calculator's tests run in each browser: the drawing in
// section against the figures of tavrino-cli --json (every face where the figures put it, to the
// 0.05 mm they are rounded to), the page's tables against the text report, and the wheel fields'
// messages.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { after, before, describe, it } from "node:test";
import { query } from "./calculator_address.mjs";

const cli =
  process.env.TAVRINO_CLI ??
  new URL("../../build/default/cli/tavrino-cli", import.meta.url).pathname;
const rounding = 0.05 + 1e-9; // the figures are given to 0.1 mm

function run(args) {
  const result = spawnSync(cli, args, { encoding: "utf8", env: { ...process.env, LC_ALL: "C" } });
  return result;
}

function argumentsOf(set) {
  return [
    set.std,
    set.cmp,
    "--wheel",
    set.wheel,
    ...(set.newwheel ? ["--new-wheel", set.newwheel] : []),
    ...(set.clearance ? ["--clearance", set.clearance] : []),
    ...(set.vehicle ? ["--vehicle", set.vehicle] : []),
  ];
}

// The fender's table and the wheels' warnings as the page shows them.
function protrusionShown(page) {
  return page.evaluate(() => {
    const table = [...document.querySelectorAll("#wheels-body table")].find((each) =>
      each.caption?.textContent.startsWith("フェンダーからのはみ出し"),
    );
    return {
      vehicle: document.getElementById("vehicle").value,
      rows: [...table.querySelectorAll("tbody tr")].map((tr) =>
        [...tr.children].map((cell) => cell.textContent),
      ),
      warnings: [...document.querySelectorAll("#wheels-body > ul.notes li")].map(
        (li) => li.textContent,
      ),
    };
  });
}

// The same from the text report: the fender's lines and the warnings (「なし」 for none).
function protrusionPrinted(set) {
  const lines = run(argumentsOf(set)).stdout.split("\n");
  const block = (heading) => {
    const start = lines.findIndex((line) => line.startsWith(heading));
    const end = lines.findIndex((line, at) => at > start && !/^[^※\s]/.test(line));
    return lines.slice(start + 1, end);
  };
  return {
    rows: block("フェンダーからのはみ出し").map((line) => line.split(/ {2,}/)),
    warnings: block("ホイールの注意")
      .filter((line) => line.startsWith("・"))
      .map((line) => line.slice(1)),
  };
}

const ready = () => document.getElementById("calculator").hasAttribute("data-ready");

// Where the drawing puts each face, in the drawing's mm: x outward from the hub face, y down
// from the axle (so a radius is -y).
function drawn(page) {
  return page.evaluate(() => {
    const svg = document.querySelector("#wheel-drawing svg");
    const setup = (name) => {
      const tyre = svg.querySelector(`.${name} .tyre`).getBBox();
      const rim = svg.querySelector(`.${name} .rim`);
      const x = Number(rim.getAttribute("x"));
      const width = Number(rim.getAttribute("width"));
      return {
        tyreInner: tyre.x,
        tyreOuter: tyre.x + tyre.width,
        tyreTop: -tyre.y,
        tyreBottom: -(tyre.y + tyre.height),
        rimInner: x,
        rimOuter: x + width,
        rimRadius: -Number(rim.getAttribute("y")),
      };
    };
    const fender = svg.querySelector(".fender");
    return {
      standard: setup("standard"),
      comparison: setup("comparison"),
      fender: fender ? Number(fender.getAttribute("x1")) : null,
      title: svg.querySelector("title").textContent,
      moves: [...svg.querySelectorAll(".move text")].map((text) => text.textContent),
    };
  });
}

function near(actual, expected, message) {
  assert.ok(Math.abs(actual - expected) <= rounding, `${message}: ${actual} against ${expected}`);
}

// The suite in the browser and on the site that `session()` gives once its tests start.
export function describeWheels(session) {
  describe("the wheels", () => {
    let server;
    let page;
    before(async () => {
      let browser;
      ({ browser, server } = session());
      page = await browser.newPage();
      await page.setViewport({ width: 390, height: 844 });
    });
    after(async () => page?.close());

    const cases = [
      [
        "wider and further out, past the fender",
        {
          std: "205/55R16",
          cmp: "225/45R17",
          wheel: "16x6.5J 5-114.3 +50",
          newwheel: "17x8J+38",
          clearance: "8",
        },
      ],
      [
        "the worked example, within the allowance",
        { std: "225/45R17", cmp: "225/45R17", wheel: "8J+35", newwheel: "9J+30", clearance: "5" },
      ],
      [
        "an outset, standing out today",
        {
          std: "245/40R19",
          cmp: "245/35R20",
          wheel: "19x8.5J+45",
          newwheel: "20×9.5J アウトセット5",
          clearance: "-2.5",
        },
      ],
      [
        "wheels written with the diameter after the width",
        {
          std: "205/55R16",
          cmp: "215/50R16",
          wheel: "6.5J-16 +45",
          newwheel: "7J 16 +40",
          clearance: "5",
        },
      ],
      [
        "narrower, no gap measured",
        { std: "195/65R15", cmp: "185/65R15", wheel: "6J+45", newwheel: "", clearance: "" },
      ],
    ];

    for (const [label, set] of cases) {
      it(`draws ${label} where the figures say`, async () => {
        const shownSet = Object.fromEntries(Object.entries(set).filter(([, text]) => text !== ""));
        await page.goto(server.url + query(shownSet), { waitUntil: "load" });
        await page.waitForFunction(ready);
        await page.waitForFunction(() => !document.getElementById("wheels").hidden);
        const report = JSON.parse(run([...argumentsOf(set), "--json"]).stdout);
        const wheels = report.wheels;
        const d = await drawn(page);
        for (const name of ["standard", "comparison"]) {
          const tyre = report[name];
          const mounted = wheels[name];
          const at = d[name];
          near(at.rimOuter - at.rimInner, mounted.rim_width_in * 25.4, `${name} rim width`);
          near((at.rimOuter + at.rimInner) / 2, -mounted.offset_mm, `${name} rim centre`);
          near(at.tyreOuter - at.tyreInner, mounted.section_width_mm, `${name} section width`);
          near(at.tyreTop, tyre.diameter_mm / 2, `${name} outer radius`);
          near(at.tyreTop - at.tyreBottom, tyre.sidewall_mm, `${name} sidewall`);
          near(at.rimRadius, tyre.wheel_inch * 12.7, `${name} rim radius`);
        }
        near(
          d.comparison.rimOuter - d.standard.rimOuter,
          wheels.outer_change_mm,
          "rim's outer face",
        );
        near(
          d.standard.rimInner - d.comparison.rimInner,
          wheels.inner_change_mm,
          "rim's inner face",
        );
        near(
          d.comparison.tyreOuter - d.standard.tyreOuter,
          wheels.tyre_outer_change_mm,
          "tyre's outer face",
        );
        if (set.clearance) {
          near(
            d.fender - d.standard.tyreOuter,
            Number(set.clearance),
            "fender line from today's tyre",
          );
          near(
            d.comparison.tyreOuter - d.fender,
            wheels.protrusion.tyre_mm,
            "new tyre past the fender",
          );
        } else {
          assert.equal(d.fender, null);
        }

        // The tables say what the text report says, and the drawing's title the same in words.
        const printed = run(argumentsOf(set)).stdout;
        const text = printed.slice(printed.indexOf("\nホイールとタイヤ\n"));
        const rows = await page.$$eval("#wheels-body tbody tr", (trs) =>
          trs.map((tr) => [...tr.children].map((cell) => cell.textContent)),
        );
        for (const [heading, ...values] of rows) {
          const line = text.split("\n").find((each) => each.startsWith(`${heading} `));
          assert.ok(line, heading);
          assert.deepEqual(line.slice(heading.length).trim().split(/ {2,}/), values, heading);
        }
        for (const row of rows.filter(([heading]) => ["リム外側の面", "判定"].includes(heading))) {
          assert.ok(d.title.includes(row.join(" ")), d.title);
        }
        // The drawing labels each face's move in mm, as the table says it.
        const faces = ["タイヤ外側の面", "リム外側の面", "リム内側の面"];
        assert.deepEqual(
          d.moves,
          faces.map((face) => rows.find(([heading]) => heading === face).join(" ")),
        );
        assert.ok(
          d.moves.every((label) => / mm |変わらず/.test(label)),
          d.moves.join(" / "),
        );
      });
    }

    it("judges what stands out by the vehicle's kind as tavrino-cli --vehicle does", async () => {
      // 保安基準 第18条 and 細目告示 第22条・第100条 (2017-06-22): a passenger car's tyre may stand
      // out by less than 10 mm, a goods vehicle's not at all; an LT or C tyre, which goods vans
      // wear, is not judged while its vehicle's kind is not known. The same tyre on a rim 10 mm
      // further out, the gap 0.1 mm (9.9 mm out) or flush (10.0 mm out).
      const outward = { wheel: "15x6J+45", newwheel: "15x6J+35" };
      const car = { std: "195/65R15", cmp: "195/65R15", ...outward };
      const van = { std: "195/80R15 107/105L LT", cmp: "195/80R15 107/105L LT", ...outward };
      const kindCases = [
        [{ ...car, clearance: "0.1", vehicle: "passenger" }, "乗用", "適合（10 mm 未満）"],
        [{ ...car, clearance: "0", vehicle: "passenger" }, "乗用", "不適合（10 mm 以上）"],
        [{ ...car, clearance: "0.1" }, "乗用（指定なし）", "適合（10 mm 未満）"],
        [{ ...car, clearance: "0.1", vehicle: "goods" }, "貨物", "不適合（貨物車ははみ出し不可）"],
        [{ ...van, clearance: "0.1", vehicle: "passenger" }, "乗用", "適合（10 mm 未満）"],
        [{ ...van, clearance: "0.1" }, "不明（指定なし）", "判定できません（車の種類が不明）"],
        [{ ...van, clearance: "0" }, "不明（指定なし）", "判定できません（車の種類が不明）"],
      ];
      for (const [set, kind, verdict] of kindCases) {
        const label = JSON.stringify(set);
        await page.goto(server.url + query(set), { waitUntil: "load" });
        await page.waitForFunction(ready);
        await page.waitForFunction(() => !document.getElementById("wheels").hidden);
        const shown = await protrusionShown(page);
        const printed = protrusionPrinted(set);
        assert.equal(shown.vehicle, set.vehicle ?? "", label);
        assert.deepEqual(shown.rows, printed.rows, label);
        assert.deepEqual(shown.warnings, printed.warnings, label);
        const row = (heading) => shown.rows.find(([first]) => first === heading)?.[1];
        assert.deepEqual([row("車の種類"), row("判定")], [kind, verdict], label);
      }

      // Chosen on the page, the kind goes into the address, judges at once and comes back with
      // a reload.
      const set = { ...van, clearance: "0.1" };
      await page.goto(server.url + query(set), { waitUntil: "load" });
      await page.waitForFunction(ready);
      await page.select("#vehicle", "goods");
      await page.waitForFunction(
        () => !document.querySelector(".results").hasAttribute("aria-busy"),
      );
      const goods = { ...set, vehicle: "goods" };
      assert.equal(
        await page.evaluate(() => new URLSearchParams(location.search).get("vehicle")),
        "goods",
      );
      assert.deepEqual((await protrusionShown(page)).rows, protrusionPrinted(goods).rows);
      await page.reload({ waitUntil: "load" });
      await page.waitForFunction(ready);
      await page.waitForFunction(() => !document.getElementById("wheels").hidden);
      const restored = await protrusionShown(page);
      assert.equal(restored.vehicle, "goods");
      assert.deepEqual(restored.rows, protrusionPrinted(goods).rows);
      await page.select("#vehicle", "");
      await page.waitForFunction(
        () => !document.querySelector(".results").hasAttribute("aria-busy"),
      );
      assert.equal(await page.evaluate(() => location.search.includes("vehicle")), false);
      assert.deepEqual((await protrusionShown(page)).rows, protrusionPrinted(set).rows);
    });

    it("names a wheel that cannot be read beside its field and draws what can be drawn", async () => {
      const refusals = [
        [{ wheel: "7J" }, "wheel", "--wheel"],
        [{ wheel: "6J+45", newwheel: "17x7J+48" }, "newwheel", "--new-wheel"],
        [{ wheel: "6J+45", newwheel: "6.5J+45", clearance: "3.25" }, "clearance", "--clearance"],
      ];
      const named = {
        wheel: (said) => said.replace(/^ホイール /, "標準タイヤのホイール "),
        newwheel: (said) => said.replace(/^ホイール /, "比較タイヤのホイール "),
        clearance: (said) => said,
      };
      for (const [fields, key, option] of refusals) {
        const set = { std: "195/65R15", cmp: "205/55R16", ...fields };
        await page.goto(server.url + query(set), { waitUntil: "load" });
        await page.waitForFunction(ready);
        const shown = await page.evaluate((name) => {
          const message = document.getElementById(`${name}-error`);
          return {
            message: message.hidden ? null : message.textContent,
            drawn: !document.getElementById("wheels").hidden,
            setups: [...document.querySelectorAll("#wheel-drawing .setup")].map((group) =>
              group.classList.contains("comparison") ? "comparison" : "standard",
            ),
          };
        }, key);
        const cliArguments = [set.std, set.cmp, "--wheel", set.wheel];
        if (set.newwheel) cliArguments.push("--new-wheel", set.newwheel);
        if (set.clearance) cliArguments.push("--clearance", set.clearance);
        const said = run(cliArguments).stderr.trim().replace(`tavrino-cli: ${option}: `, "");
        // The field named once: the reader's own subject word gives way to the field's name.
        assert.equal(shown.message, named[key](said), said);
        // A bad wheel draws nothing; a bad comparison wheel leaves the standard tyre on its
        // wheel; a bad gap leaves both drawn.
        const drawn = { wheel: [], newwheel: ["standard"], clearance: ["standard", "comparison"] };
        assert.deepEqual(shown.setups, drawn[key], key);
        assert.equal(shown.drawn, key !== "wheel", key);
      }
    });
  });
}
