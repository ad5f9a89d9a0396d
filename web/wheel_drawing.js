// The wheel drawing of the calculator page: both tyres and wheels in section, to scale in mm,
// against the fender line when a gap was measured. The figures come from the module; this only
// places them: a rim's centre lies its inset inward of the hub face, its faces half its width
// either side, the tyre's sidewalls half its section width.
"use strict";

/**
 * One tyre on its wheel, in mm.
 * @typedef {object} MountedSection
 * @property {number} rim_radius_mm half the rim diameter
 * @property {number} outer_radius_mm half the tyre's outer diameter
 * @property {number} rim_width_mm
 * @property {number} offset_mm the inset, negative an outset
 * @property {number} section_width_mm on this rim
 */

/**
 * @typedef {object} WheelDrawing
 * @property {MountedSection} standard
 * @property {MountedSection} [comparison] none while the comparison's wheel does not read:
 *   the standard tyre on its wheel alone
 * @property {number} [fender_mm] the fender line outward of the hub face, when measured
 * @property {string} title what the drawing shows, in words
 * @property {{rim_outer: string, rim_inner: string, tyre_outer: string}} [moves] each face and
 *   how far it moves, as the tables say it ("リム外側の面 31.1 mm 外へ")
 */

// eslint-disable-next-line no-unused-vars
const drawWheels = (() => {
  const svgNs = "http://www.w3.org/2000/svg";
  const flangeMm = 17; // a J flange's height above the bead seat
  const barrelMm = 12; // the rim's wall below it

  /** @param {string} name @param {Object<string, string | number>} attributes */
  const element = (name, attributes) => {
    const made = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes)) {
      made.setAttribute(key, String(value));
    }
    return made;
  };

  /**
   * The faces of a mounted tyre across the car, outward positive from the hub face.
   * @param {MountedSection} m
   */
  const faces = (m) => {
    const centre = -m.offset_mm;
    return {
      rimInner: centre - m.rim_width_mm / 2,
      rimOuter: centre + m.rim_width_mm / 2,
      tyreInner: centre - m.section_width_mm / 2,
      tyreOuter: centre + m.section_width_mm / 2,
    };
  };

  /**
   * A tyre's section: from each bead on the rim's face out to the sidewall's widest point at half
   * its height, then in to the shoulder and across the tread. Each curve runs one way across the
   * car, so the outline's widest points are the section width's ends.
   * @param {MountedSection} m
   * @param {ReturnType<typeof faces>} f
   */
  const tyrePath = (m, f) => {
    const bead = -m.rim_radius_mm;
    const height = m.outer_radius_mm - m.rim_radius_mm;
    const middle = bead - height / 2;
    const tread = -m.outer_radius_mm;
    const shoulder = m.section_width_mm * 0.1;
    const side = (
      /** @type {number} */ rim,
      /** @type {number} */ wall,
      /** @type {number} */ inward,
    ) =>
      [
        `C ${rim} ${bead - height * 0.15} ${wall} ${bead - height * 0.3} ${wall} ${middle}`,
        `C ${wall} ${bead - height * 0.85} ${wall + inward * shoulder * 0.2} ${tread} ${wall + inward * shoulder} ${tread}`,
      ].join(" ");
    const back = (
      /** @type {number} */ rim,
      /** @type {number} */ wall,
      /** @type {number} */ inward,
    ) =>
      [
        `C ${wall + inward * shoulder * 0.2} ${tread} ${wall} ${bead - height * 0.85} ${wall} ${middle}`,
        `C ${wall} ${bead - height * 0.3} ${rim} ${bead - height * 0.15} ${rim} ${bead}`,
      ].join(" ");
    return [
      `M ${f.rimInner} ${bead}`,
      side(f.rimInner, f.tyreInner, 1),
      `L ${f.tyreOuter - shoulder} ${tread}`,
      back(f.rimOuter, f.tyreOuter, -1),
      "Z",
    ].join(" ");
  };

  /**
   * @param {WheelDrawing} drawing
   * @param {string} title what the drawing shows, for those who cannot see it
   * @returns {SVGSVGElement}
   */
  return (drawing, title) => {
    /** @type {("standard" | "comparison")[]} */
    const setups = drawing.comparison ? ["standard", "comparison"] : ["standard"];
    const xs = [0];
    for (const name of setups) {
      const f = faces(drawing[name]);
      xs.push(f.rimInner, f.rimOuter, f.tyreInner, f.tyreOuter);
    }
    if (drawing.fender_mm !== undefined) {
      xs.push(drawing.fender_mm);
    }
    // Below the wheels, a line for each face's move: from where it is to where it goes.
    const f0 = faces(drawing.standard);
    const f1 = drawing.comparison ? faces(drawing.comparison) : null;
    /** @type {[number, number, string][]} */
    const moves =
      f1 && drawing.moves
        ? [
            [f0.tyreOuter, f1.tyreOuter, drawing.moves.tyre_outer],
            [f0.rimOuter, f1.rimOuter, drawing.moves.rim_outer],
            [f0.rimInner, f1.rimInner, drawing.moves.rim_inner],
          ]
        : [];
    const rowMm = 26;
    const bottom = Math.min(...setups.map((name) => drawing[name].rim_radius_mm)) - barrelMm - 25;
    // The last row's bar and ticks kept off the caption below.
    const low = bottom - rowMm * moves.length - (moves.length ? 8 : 0);
    const high = Math.max(...setups.map((name) => drawing[name].outer_radius_mm)) + 30;
    const left = Math.min(...xs) - 20;
    const right = Math.max(...xs) + 20;
    const svg = /** @type {SVGSVGElement} */ (
      element("svg", {
        viewBox: `${left} ${-high} ${right - left} ${high - low}`,
        role: "img",
        class: "wheel-drawing",
      })
    );
    const titled = element("title", {});
    titled.textContent = title;
    svg.append(titled);
    // The hub face, where the inset is measured from.
    const rims = Math.min(...setups.map((name) => drawing[name].rim_radius_mm));
    svg.append(element("line", { class: "hub", x1: 0, y1: -bottom, x2: 0, y2: -rims + barrelMm }));
    for (const name of setups) {
      const m = drawing[name];
      const f = faces(m);
      const group = element("g", { class: `setup ${name}` });
      const sidewall = m.outer_radius_mm - m.rim_radius_mm;
      group.append(
        element("path", { class: "tyre", d: tyrePath(m, f) }),
        element("rect", {
          class: "rim",
          x: f.rimInner,
          y: -m.rim_radius_mm,
          width: m.rim_width_mm,
          height: barrelMm,
        }),
      );
      for (const x of [f.rimInner, f.rimOuter]) {
        group.append(
          element("line", {
            class: "flange",
            x1: x,
            y1: -m.rim_radius_mm,
            x2: x,
            y2: -m.rim_radius_mm - flangeMm,
          }),
        );
      }
      // The disc from the rim to the hub face.
      group.append(
        element("line", {
          class: "disc",
          x1: 0,
          y1: -m.rim_radius_mm + barrelMm,
          x2: 0,
          y2: -bottom,
        }),
      );
      svg.append(group);
    }
    if (drawing.fender_mm !== undefined) {
      svg.append(
        element("line", {
          class: "fender",
          x1: drawing.fender_mm,
          y1: -high,
          x2: drawing.fender_mm,
          y2: -bottom,
        }),
      );
      const label = element("text", {
        class: "fender-label",
        x: drawing.fender_mm - 4,
        y: -high + 14,
        "text-anchor": "end",
      });
      label.textContent = "フェンダー";
      svg.append(label);
    }
    moves.forEach(([from, to, text], row) => {
      const y = -bottom + rowMm * (row + 1);
      const move = element("g", { class: "move" });
      move.append(
        element("line", { x1: from, y1: y, x2: to, y2: y }),
        element("line", { x1: from, y1: y - 3, x2: from, y2: y + 3 }),
        element("line", { x1: to, y1: y - 3, x2: to, y2: y + 3 }),
      );
      // As large as the drawing's width lets the longest label be (a kana about 1 em wide).
      const size = Math.min(14, (right - left - 8) / (text.length * 0.85));
      // Its baseline clear of the bar's ticks below, which may stand under the text.
      const label = element("text", { x: left + 4, y: y - 9, "font-size": size.toFixed(1) });
      label.textContent = text;
      move.append(label);
      svg.append(move);
    });
    return svg;
  };
})();
