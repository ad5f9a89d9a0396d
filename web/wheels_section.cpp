#include "web/wheels_section.h"

#include "tyre/geometry.h"
#include "tyre/tyre_on_rim.h"
#include "web/report_values.h"

namespace tavrino::web {

using emscripten::val;

namespace {

// One tyre on its wheel for the drawing, in mm: the section width unrounded, so that the faces
// drawn are where the figures say to 0.05 mm.
val sectionValue(const tyre::Size& size, const tyre::Wheel& wheel) {
    val section = val::object();
    section.set("rim_radius_mm", size.wheel_inch * 25.4 / 2);
    section.set("outer_radius_mm", tyre::geometryOf(size).diameter_mm / 2);
    section.set("rim_width_mm", wheel.width_in * 25.4);
    section.set("offset_mm", wheel.offset_mm);
    section.set("section_width_mm", tyre::sectionWidthOnRim(size, wheel.width_in));
    return section;
}

} // namespace

val wheelsValue(const model::Wheels& wheels, const tyre::Size& standard,
                const tyre::Size& comparison) {
    val shown = val::object();
    shown.set("wheels", tableValue(wheels.tables.wheels));
    shown.set("movement", tableValue(wheels.tables.movement));
    if (wheels.tables.protrusion) {
        shown.set("protrusion", tableValue(*wheels.tables.protrusion));
    }
    val drawing = val::object();
    drawing.set("title", wheels.tables.summary);
    val moves = val::object();
    moves.set("rim_outer", wheels.tables.moves.rim_outer);
    moves.set("rim_inner", wheels.tables.moves.rim_inner);
    moves.set("tyre_outer", wheels.tables.moves.tyre_outer);
    drawing.set("moves", moves);
    drawing.set("standard", sectionValue(standard, wheels.standard_wheel));
    drawing.set("comparison", sectionValue(comparison, wheels.comparison_wheel));
    if (wheels.change.protrusion) {
        drawing.set("fender_mm", wheels.change.protrusion->fender_line_mm);
    }
    val result = val::object();
    result.set("tables", shown);
    result.set("warnings", textsValue(wheels.change.warnings));
    result.set("notes", textsValue(wheels.tables.notes));
    result.set("drawing", drawing);
    return result;
}

val standardDrawingValue(const tyre::Size& standard, const tyre::Wheel& wheel) {
    val drawing = val::object();
    drawing.set("title",
                "標準タイヤとホイールの断面（比較タイヤのホイールが読めると、比べて描きます）");
    drawing.set("standard", sectionValue(standard, wheel));
    return drawing;
}

} // namespace tavrino::web
