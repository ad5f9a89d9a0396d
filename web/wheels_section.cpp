#include "web/wheels_section.h"

#include "tyre/geometry.h"
#include "tyre/input_error.h"
#include "tyre/wheel_change.h"
#include "tyre/wheel_tables.h"
#include "web/report_values.h"

#include <string>

namespace tavrino::web {

using emscripten::val;

namespace {

std::string textOf(const val& input, const char* key) {
    const val value = input[key];
    return value.isString() ? value.as<std::string>() : std::string();
}

bool blank(const std::string& text) {
    return text.find_first_not_of(" \u3000") == std::string::npos;
}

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

void addWheels(const val& input, const std::optional<tyre::Size>& standard,
               const std::optional<tyre::Size>& comparison, val& result, val& errors) {
    std::optional<tyre::Wheel> standardWheel, comparisonWheel;
    std::optional<double> clearance;
    const auto read = [&](const char* key, auto parse) {
        const std::string text = textOf(input, key);
        if (blank(text)) {
            return;
        }
        try {
            parse(text);
        } catch (const tyre::InputError& error) {
            errors.set(key, std::string(error.what()));
        }
    };
    read("wheel", [&](const std::string& text) {
        standardWheel = tyre::parseWheel(text);
        if (standard) {
            tyre::requireFits(*standard, *standardWheel, "標準タイヤ");
        }
    });
    read("newwheel", [&](const std::string& text) {
        comparisonWheel = tyre::parseWheel(text);
        if (comparison) {
            tyre::requireFits(*comparison, *comparisonWheel, "比較タイヤ");
        }
    });
    read("clearance", [&](const std::string& text) { clearance = tyre::parseClearance(text); });
    if (!standard || !comparison || !standardWheel || errors.hasOwnProperty("wheel") ||
        errors.hasOwnProperty("newwheel")) {
        return;
    }
    if (!comparisonWheel) {
        try {
            comparisonWheel = tyre::sameWheel(*standard, *standardWheel, *comparison);
        } catch (const tyre::InputError& error) {
            errors.set("newwheel", std::string(error.what()));
            return;
        }
    }
    if (errors.hasOwnProperty("clearance")) {
        clearance.reset();
    }
    const tyre::WheelChange change =
        tyre::compareWheels(*standard, *standardWheel, *comparison, *comparisonWheel, clearance);
    const tyre::WheelTables tables = tyre::wheelTables(change);
    val shown = val::array();
    shown.call<void>("push", tableValue(tables.wheels));
    shown.call<void>("push", tableValue(tables.movement));
    if (tables.protrusion) {
        shown.call<void>("push", tableValue(*tables.protrusion));
    }
    val drawing = val::object();
    drawing.set("standard", sectionValue(*standard, *standardWheel));
    drawing.set("comparison", sectionValue(*comparison, *comparisonWheel));
    if (clearance) {
        drawing.set("fender_mm",
                    -standardWheel->offset_mm +
                        tyre::sectionWidthOnRim(*standard, standardWheel->width_in) / 2 +
                        *clearance);
    }
    val wheels = val::object();
    wheels.set("tables", shown);
    wheels.set("warnings", textsValue(change.warnings));
    wheels.set("notes", textsValue(tables.notes));
    wheels.set("drawing", drawing);
    result.set("wheels", wheels);
}

} // namespace tavrino::web
