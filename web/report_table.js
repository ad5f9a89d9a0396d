// The one table builder of both pages: a table of the module's report as an HTML table.
"use strict";

/**
 * A table of the report: its rows are texts, the first cell of each row heads it when the
 * first column heading is empty.
 * @typedef {object} ReportTable
 * @property {string} caption
 * @property {string[]} head
 * @property {string[][]} rows
 */

/**
 * The table with its caption, a row of column headings and a body whose rows are headed by
 * their first cell where the first heading is empty. A `labelled` table (the calculator's,
 * whose rows stack on a narrow screen) heads every row by its first cell, gives each value its
 * column's heading (data-label) and the corner above the row headings a heading for a screen
 * reader only; the window's leaves the corner an empty cell.
 * @param {ReportTable} table
 * @param {{labelled?: boolean}} [options]
 * @returns {HTMLTableElement}
 */
// eslint-disable-next-line no-unused-vars
function reportTable({ caption, head, rows }, { labelled = false } = {}) {
  const table = document.createElement("table");
  if (caption) table.createCaption().textContent = caption;
  const headRow = table.createTHead().insertRow();
  for (const text of head) {
    const corner = text === "";
    const cell = document.createElement(corner && !labelled ? "td" : "th");
    if (!corner || labelled) cell.scope = "col";
    if (corner && labelled)
      cell.append(
        Object.assign(document.createElement("span"), {
          className: "visually-hidden",
          textContent: "項目",
        }),
      );
    else cell.textContent = text;
    headRow.append(cell);
  }
  const body = table.createTBody();
  for (const row of rows) {
    const tableRow = body.insertRow();
    row.forEach((text, column) => {
      const heading = column === 0 && (labelled || head[0] === "");
      const cell = document.createElement(heading ? "th" : "td");
      if (heading) cell.scope = "row";
      else if (labelled && head[column]) cell.dataset.label = head[column];
      cell.textContent = text;
      tableRow.append(cell);
    });
  }
  return table;
}
