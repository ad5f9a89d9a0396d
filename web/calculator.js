// The calculator page's behaviour. The fields are typeable from the first paint; once the
// module is ready (in a worker: core_client.js), every change computes at once, replaces
// the address's query (so a reload restores the comparison and the address can be shared) and
// shows the results; the messages of unreadable fields and what the live region speaks wait
// until the input settles.
"use strict";

/**
 * A verdict and what it rests on.
 * @typedef {object} Verdict
 * @property {boolean} pass
 * @property {string} text the verdict's word, as tyre/verdict_text.h writes it
 * @property {string} detail the figures it rests on
 * @property {boolean} [asks] no verdict yet: the text asks for what it needs (the placard
 *   pressure)
 */

/**
 * What the module's calculate() gives for the form's fields. The figures are the window's
 * texts, "" where the window would show nothing.
 * @typedef {object} Comparison
 * @property {string} difference the size message, "約 0.41%　小さいです"; the other figures
 *   (the diameters, the actual speed and distance, the fuel economy) by their page keys in
 *   calc/field_set.h's table, "" where the window would show nothing
 * @property {"larger" | "smaller" | "same"} tone how the comparison tyre stands to the standard
 * @property {Verdict} [inspection] the speedometer check of Japan's inspection at 40 km/h
 * @property {Verdict} [load] when both tyres carry a load index
 * @property {Verdict} [speed_rating] when both tyres carry a speed symbol
 * @property {{tables: ReportTable[], notes: string[]}} [report] when both tyres read
 * @property {Wheels} [wheels] when both tyres and the standard tyre's wheel read
 * @property {WheelDrawing} [standard_wheel] without `wheels`, when the standard tyre and its
 *   wheel read: the drawing of the standard tyre alone
 * @property {ReportTable} [candidates] with more comparison tyres (cmp2, cmp3): each against
 *   the standard tyre, a column each
 * @property {Object<string, string>} errors by field name, what each field that cannot be read
 *   or used takes, as shown beside it (the field named once)
 * @property {string[]} awaited the fields the results wait for: a tyre not given, each that
 *   cannot be read
 */

/**
 * The change of wheels: its tables, its warnings, what the figures assume, and the drawing's
 * measures (see wheel_drawing.js).
 * @typedef {object} Wheels
 * @property {{wheels: ReportTable, movement: ReportTable, protrusion?: ReportTable}} tables the
 *   two wheels, where the faces move, and against the fender when a gap was measured
 * @property {string[]} warnings
 * @property {string[]} notes
 * @property {WheelDrawing} drawing
 */

/**
 * What the module's findSizes() gives for the standard tyre's text: the inch-up table.
 * @typedef {object} Found
 * @property {string} heading the standard tyre, its diameter and what the sizes found meet
 * @property {{wheel: number, table: ReportTable, none: string}[]} wheels for the standard
 *   tyre's wheel and the next inches up, the sizes found, nearest first, under the wheel's
 *   caption; `none` is said instead of an empty table
 */

(() => {
  const form = /** @type {HTMLFormElement} */ (document.getElementById("calculator"));
  const keys = [
    "std",
    "cmp",
    "cmp2",
    "cmp3",
    "pressure",
    "loadtable",
    "speed",
    "dist",
    "litres",
    "wheel",
    "newwheel",
    "clearance",
    "vehicle",
  ];
  const inputs = keys.map((key) => /** @type {HTMLInputElement} */ (form.elements.namedItem(key)));
  const output = (/** @type {string} */ name) =>
    /** @type {HTMLOutputElement} */ (form.elements.namedItem(name));
  // The window's figures the page shows and, in the order a screen reader is told them, those
  // it speaks, by their page keys: made by the build from the table of fields.
  const fields = /** @type {{figures: string[], spoken: string[]}} */ (
    JSON.parse(/** @type {HTMLElement} */ (document.getElementById("fields")).textContent)
  );
  const figures = fields.figures;
  const verdicts = ["inspection", "load", "speed_rating"];
  // Spoken once the input settles, each when it changed: the figures, then the verdicts.
  const spoken = [...fields.spoken, ...verdicts];
  const settleMs = 800;
  const waiting = /** @type {HTMLElement} */ (document.getElementById("waiting"));
  const announcement = /** @type {HTMLElement} */ (document.getElementById("announcement"));
  const reportBody = /** @type {HTMLElement} */ (document.getElementById("report-body"));
  const finder = /** @type {HTMLDetailsElement} */ (document.getElementById("finder"));
  const finderBody = /** @type {HTMLElement} */ (document.getElementById("finder-body"));
  const wheels = /** @type {HTMLElement} */ (document.getElementById("wheels"));
  const wheelDrawing = /** @type {HTMLElement} */ (document.getElementById("wheel-drawing"));
  const wheelsBody = /** @type {HTMLElement} */ (document.getElementById("wheels-body"));
  const results = /** @type {HTMLElement} */ (document.querySelector(".results"));
  const summary = /** @type {HTMLElement} */ (document.getElementById("summary"));
  const printed = /** @type {HTMLElement} */ (document.getElementById("printed"));
  const toast = /** @type {HTMLElement} */ (document.getElementById("toast"));
  const candidates = /** @type {HTMLElement} */ (document.getElementById("candidates"));
  const candidatesTable = /** @type {HTMLElement} */ (document.getElementById("candidates-table"));
  const moreCandidates = /** @type {HTMLElement} */ (document.getElementById("more-candidates"));

  /** @type {ReturnType<typeof startCore> | null} */
  let core = null;
  let ready = false;
  let latest = 0; // the last calculation asked for: an answer to an earlier one is out of date
  /** @type {Promise<void>} */
  let computed = Promise.resolve();
  /** @type {Comparison | null} */
  let shown = null;
  let settleTimer = 0;
  let lastSpoken = "";
  /** @type {Map<string, string>} */
  let spokenValues = new Map();
  let foundFor = ""; // the fields the finder's list is for, as JSON

  // A field's name as its label shows it, without the unit.
  function nameOf(/** @type {HTMLInputElement} */ input) {
    const label = /** @type {HTMLLabelElement} */ (input.labels?.[0]);
    return label.firstChild?.textContent?.trim() ?? input.name;
  }

  function fieldValues() {
    return Object.fromEntries(inputs.map((input) => [input.name, input.value]));
  }

  // The address's query holds the filled fields, in the form's order.
  function fillFromAddress() {
    const query = queryFields(location.search);
    for (const input of inputs) {
      const value = query.get(input.name);
      // A field typed into before this script ran keeps what was typed.
      if (value !== null && input.value === "") input.value = value;
    }
  }

  function writeAddress() {
    // Full-width letters and digits, as a Japanese keyboard types them, go as their ASCII forms,
    // so that the address stays readable where it is pasted.
    const { search, unkept } = addressQuery(
      inputs
        .filter((input) => input.value !== "")
        .map((input) => [input.name, input.value.normalize("NFKC")]),
      (location.origin + location.pathname + location.hash).length,
    );
    showUnkept(inputs, unkept);
    const address = location.pathname + (search ? `?${search}` : "") + location.hash;
    if (address !== location.pathname + location.search + location.hash)
      history.replaceState(null, "", address);
  }

  // Computes the fields as they are now; the results stay busy until the answer is shown.
  function calculate() {
    if (!ready) return computed;
    const ticket = ++latest;
    results.setAttribute("aria-busy", "true");
    computed = core.calculate(fieldValues()).then((outcome) => {
      if (ticket !== latest) return;
      results.removeAttribute("aria-busy");
      show(outcome);
    });
    return computed;
  }

  function show(/** @type {Outcome<Comparison>} */ outcome) {
    if ("error" in outcome) {
      // Not expected: the fields' own faults come as messages in the comparison.
      waiting.textContent = `計算できませんでした。${outcome.error}`;
      return;
    }
    shown = outcome.value;
    for (const name of figures) output(name).value = shown[name];
    output("difference").className = shown.difference === "" ? "" : shown.tone;
    for (const name of verdicts) {
      const verdict = shown[name];
      const element = output(name);
      element.value = verdict ? verdict.text : "";
      element.className = verdict ? (verdict.asks ? "asks" : verdict.pass ? "pass" : "fail") : "";
      /** @type {HTMLElement} */ (document.getElementById(`${name}-detail`)).textContent = verdict
        ? verdict.detail
        : "";
      // The load and speed rows are there only when both tyres carry them.
      if (name !== "inspection")
        /** @type {HTMLElement} */ (element.closest("div")).hidden = !verdict;
    }
    showSummary(shown);
    waiting.textContent = waitingText(shown);
    showCandidates(shown);
    showReport(shown);
    showWheels(shown);
    if (finder.open) showFinder();
  }

  // The comparison tyres side by side, when there are more than one.
  function showCandidates(/** @type {Comparison} */ result) {
    candidates.hidden = !result.candidates;
    const table = result.candidates ? tableOf(result.candidates) : null;
    if (table) table.className = "sizes";
    candidatesTable.replaceChildren(...(table ? [table] : []));
  }

  // The side-by-side table as tab-separated lines, which paste into a spreadsheet's cells.
  async function copyCandidates() {
    const table = shown?.candidates;
    if (!table) return;
    const lines = [table.head, ...table.rows].map((row) => row.join("\t"));
    try {
      await navigator.clipboard.writeText(lines.join("\n") + "\n");
      tell("表をコピーしました");
    } catch {
      tell("コピーできませんでした");
    }
  }

  // The summary repeats the size message, the actual speed and the inspection's verdict, with
  // their colours.
  function showSummary(/** @type {Comparison} */ result) {
    for (const element of summary.querySelectorAll("[data-of]")) {
      const name = /** @type {HTMLElement} */ (element).dataset.of ?? "";
      const shownOutput = output(name);
      element.textContent = shownOutput.value;
      element.className = shownOutput.className;
    }
  }

  // What the results wait for, in the form's order.
  function waitingText(/** @type {Comparison} */ result) {
    const missing = inputs.filter((input) => result.awaited.includes(input.name));
    if (missing.length === 0) return "";
    return `${missing.map(nameOf).join("・")}の入力を待っています`;
  }

  // Each unreadable field gets its message beside it, tied to it for assistive technology.
  function showErrors() {
    if (shown === null) return;
    for (const input of inputs) {
      const message = /** @type {HTMLElement} */ (document.getElementById(`${input.name}-error`));
      const hint = document.getElementById(`${input.name}-hint`);
      const error = shown.errors[input.name];
      message.hidden = error === undefined;
      message.textContent = error ?? "";
      if (error === undefined) input.removeAttribute("aria-invalid");
      else input.setAttribute("aria-invalid", "true");
      const described = [error === undefined ? null : message.id, hint ? hint.id : null]
        .filter(Boolean)
        .join(" ");
      if (described) input.setAttribute("aria-describedby", described);
      else input.removeAttribute("aria-describedby");
    }
  }

  // The results that changed since the last time, each with its name, in one sentence; nothing
  // when it would repeat what was said.
  function speak() {
    if (shown === null) return;
    const told = [];
    for (const name of spoken) {
      const element = output(name);
      if (element.value !== "" && element.value !== spokenValues.get(name)) {
        const term = element.closest("div")?.querySelector("dt")?.textContent ?? "";
        const unit = element.nextElementSibling?.classList.contains("unit")
          ? ` ${element.nextElementSibling.textContent}`
          : "";
        told.push(`${term} ${element.value}${unit}`);
      }
    }
    remember();
    const text = told.join("、");
    if (text === "" || text === lastSpoken) return;
    lastSpoken = text;
    announcement.textContent = text;
  }

  function remember() {
    spokenValues = new Map(spoken.map((name) => [name, output(name).value]));
  }

  // Once the calculation of the latest change is shown.
  function settled() {
    clearTimeout(settleTimer);
    computed.then(() => {
      showErrors();
      speak();
    });
  }

  function changed() {
    writeAddress();
    if (!ready) {
      waiting.textContent = "計算の準備をしています";
      load();
    }
    calculate();
    clearTimeout(settleTimer);
    settleTimer = setTimeout(settled, settleMs);
  }

  function paragraph(/** @type {string} */ text, className = "") {
    const element = document.createElement("p");
    element.textContent = text;
    if (className) element.className = className;
    return element;
  }

  // A report table; it stacks its rows on a narrow screen, each value beside its column heading.
  function tableOf(/** @type {ReportTable} */ table) {
    const shown = reportTable(table, { labelled: true });
    shown.className = "stacked";
    return shown;
  }

  function showReport(/** @type {Comparison} */ result) {
    if (!result.report) {
      reportBody.replaceChildren(
        paragraph("標準タイヤと比較タイヤを入力すると、ここに表が出ます。"),
      );
      return;
    }
    /** @type {HTMLElement[]} */
    const parts = result.report.tables.map(tableOf);
    if (result.report.notes.length > 0) {
      const notes = document.createElement("ul");
      notes.className = "notes";
      for (const note of result.report.notes)
        notes.append(Object.assign(document.createElement("li"), { textContent: note }));
      parts.push(paragraph("注意"), notes);
    }
    reportBody.replaceChildren(...parts);
  }

  // A list of sentences under a heading, as the report's notes.
  function listOf(/** @type {string} */ heading, /** @type {string[]} */ texts) {
    const list = document.createElement("ul");
    list.className = "notes";
    for (const text of texts)
      list.append(Object.assign(document.createElement("li"), { textContent: text }));
    return [paragraph(heading), list];
  }

  // The wheels in section, to scale, then their tables; the drawing's title says in words what
  // it shows.
  function showWheels(/** @type {Comparison} */ result) {
    wheels.hidden = !result.wheels && !result.standard_wheel;
    if (!result.wheels) {
      // While the comparison's wheel does not read, the standard tyre on its wheel alone.
      const alone = result.standard_wheel;
      wheelDrawing.replaceChildren(...(alone ? [drawWheels(alone, alone.title)] : []));
      wheelsBody.replaceChildren();
      return;
    }
    const { tables, warnings, notes, drawing } = result.wheels;
    const answers = [tables.movement, ...(tables.protrusion ? [tables.protrusion] : [])];
    wheelDrawing.replaceChildren(drawWheels(drawing, drawing.title));
    // Where the faces move and the fender's verdict stay in view; the wheels' own measures and
    // what the figures assume open on request.
    /** @type {HTMLElement[]} */
    const parts = answers.map(tableOf);
    if (warnings.length > 0) parts.push(...listOf("注意", warnings));
    const more = document.createElement("details");
    more.append(
      Object.assign(document.createElement("summary"), {
        textContent: "ホイールの寸法と計算の前提",
      }),
      tableOf(tables.wheels),
      ...listOf("計算の前提", notes),
    );
    parts.push(more);
    wheelsBody.replaceChildren(...parts);
  }

  // The finder's list for the standard tyre, made when it is opened and again when the standard
  // tyre changes while it is open.
  async function showFinder() {
    if (!ready) return;
    const standard = inputs[0].value;
    const asked = {
      std: standard,
      pressure: fieldValues().pressure ?? "",
      loadtable: fieldValues().loadtable ?? "",
    };
    const key = JSON.stringify(asked);
    if (key === foundFor) return;
    foundFor = key;
    if (standard.trim() === "") {
      finderBody.replaceChildren(paragraph("標準タイヤを入力すると、ここに候補が出ます。"));
      return;
    }
    const outcome = await core.findSizes(asked);
    if (key !== foundFor) return; // the fields changed meanwhile
    if ("error" in outcome) {
      finderBody.replaceChildren(paragraph(`標準タイヤ: ${outcome.error}`));
      return;
    }
    const found = outcome.value;
    // The first wheel's sizes (one inch up) show first, then what they meet and what their
    // columns mean; the other wheels wait behind 「もっと見る」.
    const [first, ...others] = found.wheels.map(({ table, none }) =>
      table.rows.length > 0 ? finderTable(table) : paragraph(none),
    );
    /** @type {HTMLElement[]} */
    const parts = [first, paragraph(found.heading, "hint")];
    if (others.length > 0) {
      const rest = Object.assign(document.createElement("div"), {
        id: "finder-more",
        hidden: true,
      });
      rest.append(...others);
      const more = Object.assign(document.createElement("button"), {
        type: "button",
        className: "more-sizes",
        textContent: "もっと見る",
      });
      more.setAttribute("aria-expanded", "false");
      more.setAttribute("aria-controls", rest.id);
      more.addEventListener("click", () => {
        rest.hidden = false;
        more.remove();
        /** @type {HTMLElement} */ (rest.querySelector("button"))?.focus();
      });
      parts.push(more, rest);
    }
    finderBody.replaceChildren(...parts);
  }

  // A wheel's sizes as a table that keeps its columns (scrolled sideways where the screen is
  // narrower), each size a button that makes it the comparison tyre.
  function finderTable(/** @type {ReportTable} */ table) {
    const shown = tableOf(table);
    shown.className = "sizes";
    for (const heading of shown.querySelectorAll("tbody th")) {
      const size = heading.textContent ?? "";
      const pick = Object.assign(document.createElement("button"), {
        type: "button",
        className: "pick",
        textContent: size,
      });
      pick.setAttribute("aria-label", `${size} を比較タイヤにする`);
      pick.addEventListener("click", () => compareWith(size));
      heading.replaceChildren(pick);
    }
    const frame = Object.assign(document.createElement("div"), { className: "sideways" });
    frame.append(shown);
    return frame;
  }

  // A size of the finder becomes the comparison tyre, and the answer shows at once.
  function compareWith(/** @type {string} */ size) {
    const comparison = inputs[1];
    comparison.value = size;
    comparison.focus();
    changed();
    settled();
  }

  async function share() {
    const address = location.href;
    if (navigator.share) {
      try {
        await navigator.share({ title: document.title, url: address });
      } catch {
        // Closing the share sheet is no error.
      }
      return;
    }
    try {
      await navigator.clipboard.writeText(address);
      tell("アドレスをコピーしました");
    } catch {
      tell(`アドレス: ${address}`);
    }
  }

  // A short confirmation, shown at the bottom edge for a few seconds and spoken.
  let toastTimer = 0;
  function tell(/** @type {string} */ text) {
    toast.textContent = text;
    toast.hidden = false;
    clearTimeout(toastTimer);
    toastTimer = setTimeout(() => (toast.hidden = true), 4000);
    announcement.textContent = text;
    lastSpoken = text;
  }

  // The printed sheet is headed by the day it was printed.
  function datePrinted() {
    printed.textContent = new Date().toLocaleDateString("ja-JP", { dateStyle: "long" });
  }

  fillFromAddress();
  form.addEventListener("input", changed);
  // A field given the focus shows whole below the summary, as a phone's browser shows it above
  // the keyboard; some browsers leave a field half in view that was so before.
  form.addEventListener("focusin", (event) =>
    /** @type {HTMLElement} */ (event.target).scrollIntoView({ block: "nearest" }),
  );
  form.addEventListener("change", settled);
  form.addEventListener("submit", (event) => {
    // The script computes on every change: a submission (Enter, 計算する) shows what is wrong now.
    event.preventDefault();
    writeAddress();
    calculate();
    settled();
  });
  finder.addEventListener("toggle", () => finder.open && showFinder());
  const shareButton = /** @type {HTMLButtonElement} */ (document.getElementById("share"));
  shareButton.hidden = false;
  shareButton.addEventListener("click", share);
  // More comparison tyres: their fields show on request, or at once when the address has them.
  const addCandidates = /** @type {HTMLButtonElement} */ (
    document.getElementById("add-candidates")
  );
  const showMoreCandidates = () => {
    moreCandidates.hidden = false;
    addCandidates.hidden = true;
  };
  if (inputs.some((input) => /^cmp[23]$/.test(input.name) && input.value !== ""))
    showMoreCandidates();
  else addCandidates.hidden = false;
  addCandidates.addEventListener("click", () => {
    showMoreCandidates();
    /** @type {HTMLElement} */ (document.getElementById("cmp2")).focus();
  });
  /** @type {HTMLElement} */ (document.getElementById("copy-candidates")).addEventListener(
    "click",
    copyCandidates,
  );
  const printButton = /** @type {HTMLButtonElement} */ (document.getElementById("print"));
  printButton.hidden = false;
  printButton.addEventListener("click", () => print());
  addEventListener("beforeprint", datePrinted);
  datePrinted();

  async function start() {
    ready = true;
    waiting.textContent = "";
    await calculate();
    // What the address brought is on the screen already: only what changes later is spoken.
    remember();
    if (inputs.some((input) => input.value !== "")) showErrors();
    if (finder.open) showFinder();
    form.dataset.ready = "";
  }

  function showLoadError() {
    core?.stop();
    waiting.textContent = "";
    /** @type {HTMLElement} */ (document.getElementById("load-error")).hidden = false;
    form.dataset.ready = "";
  }

  // The module's compile is the page's one long piece of work: it runs in a worker, and starts
  // when there is something to compute (a comparison in the address) or about to be (a field
  // focused or typed into), not with the page's first paint.
  function load() {
    if (core !== null) return;
    core = startCore({ ready: start, failed: showLoadError });
  }
  if (inputs.some((input) => input.value !== "")) load();
  else form.addEventListener("focusin", load, { once: true });
})();
