// The page's behaviour: every change of an input runs one recalculation pass in the module and
// refreshes the 詳細 section; an error opens the modal box; the buttons show and hide the
// disclaimer panel; the window fits its visible controls and, on a phone, scales to the
// screen's width.
"use strict";

(() => {
  const form = document.getElementById("Form1");
  const panel = document.getElementById("Panel1");
  const errorBox = /** @type {HTMLDialogElement} */ (document.getElementById("ErrorBox"));
  const errorMessage = document.getElementById("ErrorMessage");
  const announcement = document.getElementById("Announcement");
  const details = document.getElementById("DetailsBody");
  // The inputs are the controls the user can change: the lists and the edits that are no
  // outputs (every output is read-only).
  const inputs = [...form.querySelectorAll("input:not([readonly]), select")];
  // A phone, as the stylesheet has it: the window is scaled to the screen's width.
  const phone = matchMedia("(max-width: 600px)");

  // The decimal separator: "?decimal=," or "?decimal=." overrides the browser's locale.
  // Like the desktop, only an ASCII character serves; any other gives ".".
  function decimalSeparator() {
    const override = new URLSearchParams(location.search).get("decimal");
    if (override === "," || override === ".") return override;
    const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === "decimal");
    const first = part ? part.value[0] : ".";
    return first < "\u0080" ? first : ".";
  }

  /** @type {TavrinoModule | null} */
  let core = null;
  let pending = false; // an input changed before the module was ready
  let focusBeforeError = null;
  const lastValues = new Map(); // what each input held after its last accepted change

  function valueOf(input) {
    return input.tagName === "SELECT" ? input.selectedIndex : input.value;
  }

  function restore(input) {
    if (input.tagName === "SELECT") input.selectedIndex = lastValues.get(input);
    else input.value = lastValues.get(input);
  }

  // As in the window, a message longer than the box could show on this screen (a pasted
  // megabyte) keeps its two ends, and copying from the box copies it whole: laying out the
  // whole text would hold the page for a second. The bound counts the narrowest characters
  // (3 px) the box's text width (about 400 px) takes on the screen's lines (18 px).
  const keptAtEachEnd = 40;
  let wholeMessage = "";

  function shortened(text) {
    if (text.length <= Math.floor(400 / 3) * Math.floor(innerHeight / 18)) return text;
    // A character beyond the basic plane is two UTF-16 units: keep both or neither.
    const lowSurrogate = (at) => (text.charCodeAt(at) & 0xfc00) === 0xdc00;
    const head = keptAtEachEnd + (lowSurrogate(keptAtEachEnd) ? 1 : 0);
    const tail = keptAtEachEnd - (lowSurrogate(text.length - keptAtEachEnd) ? 1 : 0);
    return `${text.slice(0, head)}…${text.slice(-tail)}\n（長いので途中を「…」で省きました。Ctrl+C で全文をコピーできます）`;
  }

  function showError(text) {
    focusBeforeError = document.activeElement;
    wholeMessage = text;
    errorMessage.textContent = shortened(text);
    errorBox.showModal();
    document.getElementById("ErrorOK").focus();
  }

  errorBox.addEventListener("copy", (event) => {
    // Shown whole: the selection as it is. (A copy event made by a script may carry no data.)
    if (errorMessage.textContent === wholeMessage || !event.clipboardData) return;
    event.clipboardData.setData("text/plain", wholeMessage);
    event.preventDefault();
  });

  function recalculate() {
    if (core === null) {
      pending = true;
      return;
    }
    // A pass gives what to tell a screen reader, or nothing when there is no news.
    const pass = core.recalculate();
    if ("error" in pass) {
      // The report stands on the window's values; while its error box is open there are none.
      details.replaceChildren(paragraph("ウィンドウのエラーを直すと、ここに詳しい比較が出ます。"));
      showError(pass.error);
    } else {
      showDetails();
      if (pass.value !== "") announcement.textContent = pass.value;
    }
  }

  // The 詳細 section: the module's report of the two sizes as captioned tables.
  function showDetails() {
    const report = core.details();
    const parts = [];
    if ("error" in report) parts.push(paragraph(report.error));
    else if (report.value.message) parts.push(paragraph(report.value.message));
    else {
      for (const table of report.value.tables) parts.push(reportTable(table));
      for (const note of report.value.notes) parts.push(paragraph(note, "note"));
    }
    details.replaceChildren(...parts);
  }

  function paragraph(text, className = "") {
    const element = document.createElement("p");
    element.textContent = text;
    element.className = className;
    return element;
  }

  for (const input of inputs) {
    lastValues.set(input, valueOf(input));
    input.addEventListener(input.tagName === "SELECT" ? "change" : "input", () => {
      // While the error box is open nothing on the page changes.
      if (errorBox.open) {
        restore(input);
        return;
      }
      lastValues.set(input, valueOf(input));
      recalculate();
    });
  }

  // As in a message box, a click beside the button leaves the focus on it.
  errorBox.addEventListener("mousedown", (event) => {
    if (/** @type {Element} */ (event.target).id !== "ErrorOK") event.preventDefault();
  });

  errorBox.addEventListener("close", () => {
    // Back to where the user was, with the text as typed.
    if (focusBeforeError && focusBeforeError.isConnected) focusBeforeError.focus();
    focusBeforeError = null;
  });

  // The window takes the bounding box of its visible controls (wider with the disclaimer
  // panel); on a phone it is then zoomed to the full width.
  function fit() {
    form.style.zoom = "";
    let width = 0;
    let height = 0;
    for (const control of /** @type {HTMLCollectionOf<HTMLElement>} */ (form.children)) {
      if (control.hidden) continue;
      width = Math.max(width, control.offsetLeft + control.offsetWidth);
      height = Math.max(height, control.offsetTop + control.offsetHeight);
    }
    form.style.width = `${width}px`;
    form.style.height = `${height}px`;
    if (phone.matches) form.style.zoom = String(document.documentElement.clientWidth / width);
  }

  document.getElementById("Button1").addEventListener("click", () => {
    panel.hidden = false;
    fit();
  });
  document.getElementById("Button2").addEventListener("click", () => {
    panel.hidden = true;
    fit();
  });
  addEventListener("resize", fit);
  // Elsewhere the stylesheet has already sized the window, without the panel; measuring it
  // here would lay the page out before its first paint.
  if (phone.matches) fit();

  function start(module) {
    core = module;
    core.setDecimalSeparator(decimalSeparator());
    form.removeAttribute("aria-busy");
    if (pending) recalculate();
    else showDetails();
    document.getElementById("Details").hidden = false;
  }

  // Without its module the window cannot calculate: say so rather than stay busy for ever.
  function showLoadError() {
    form.removeAttribute("aria-busy");
    document.getElementById("LoadError").hidden = false;
  }

  // Through a promise, so that a tavrino.js that did not load ends up here too.
  Promise.resolve()
    .then(() => loadTavrino())
    .then(start, showLoadError);
})();
