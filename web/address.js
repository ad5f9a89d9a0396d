// The calculator's fields in the address's query, read and written so that nothing typed is
// lost: a "+" that a hand writes before a wheel's inset or the fender gap ("wheel=15x6J+45") is
// a plus, not the space a form sends it for, and a field too long for the browser to keep in its address
// says so beside it rather than leave an older address to come back on a reload.
"use strict";

/** The fields in which a "+" of the address is a plus: a wheel's inset, the fender gap. */
const plusFields = new Set(["wheel", "newwheel", "clearance"]);

// The longest address Chromium keeps: "Chrome limits URLs to a maximum length of 2MB" (Chromium's
// URL length guidance, as quoted at https://www.joelregus.com/posts/url_length_limits/). A longer
// one given to the history is dropped without a word, and a reload shows the one before it.
const longestAddress = 2 * 1024 * 1024;

/**
 * The query's fields. A "+" is a space, as a form sends it, but in a wheel or the fender gap a
 * plus where a number follows it, as a hand writes "wheel=15x6J+45", unless the field holds an
 * encoded plus (%2B): then an encoder wrote it, and each "+" is its space.
 */
function queryFields(/** @type {string} */ search) {
  const parts = search
    .replace(/^\?/, "")
    .split("&")
    .map((part) => {
      const [name] = part.split("=", 1);
      if (!plusFields.has(name) || /%2B/i.test(part)) return part;
      return part.replace(/\+(?=[0-9.])/g, "%2B");
    });
  return new URLSearchParams(parts.join("&"));
}

/** One field as the query holds it: a slash as it is, in a wheel or the gap a plus too. */
function queryPart(/** @type {string} */ name, /** @type {string} */ value) {
  const part = new URLSearchParams([[name, value]]).toString().replace(/%2F/gi, "/");
  return plusFields.has(name) ? part.replaceAll("+", "%20").replace(/%2B/gi, "+") : part;
}

/**
 * The query of the filled fields, in their order, within what the browser keeps of an address
 * `rest` characters long without it: the longest fields are left out until it fits, and said.
 * @param {[string, string][]} fields name and value of each filled field
 * @param {number} rest
 * @returns {{search: string, unkept: string[]}}
 */
function addressQuery(fields, rest) {
  const parts = new Map(fields.map(([name, value]) => [name, queryPart(name, value)]));
  /** @type {string[]} */
  const unkept = [];
  const length = () =>
    rest + 1 + [...parts.values()].reduce((sum, part) => sum + part.length + 1, 0);
  while (parts.size > 0 && length() > longestAddress) {
    const [longest] = [...parts].reduce((a, b) => (b[1].length > a[1].length ? b : a));
    parts.delete(longest);
    unkept.push(longest);
  }
  return { search: [...parts.values()].join("&"), unkept };
}

/** Beside each field left out of the address, why; taken away once the field fits again. */
function showUnkept(/** @type {HTMLInputElement[]} */ inputs, /** @type {string[]} */ unkept) {
  for (const input of inputs) {
    const id = `${input.name}-unkept`;
    const note = document.getElementById(id);
    if (!unkept.includes(input.name)) {
      note?.remove();
      continue;
    }
    if (note) continue;
    const paragraph = document.createElement("p");
    paragraph.className = "error";
    paragraph.id = id;
    paragraph.textContent =
      "入力が長すぎて、ページのアドレスに残せません。再読み込みや共有では、この欄は空になります。";
    (document.getElementById(`${input.name}-error`) ?? input).after(paragraph);
  }
}
