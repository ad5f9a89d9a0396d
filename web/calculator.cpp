// What the calculator page calls: the comparison of two tyres typed as on their sidewalls with
// the meter readings, litres and wheels, as the model computes it (its figures the window's
// digits, each field that cannot be read with what it takes); the inch-up finder for the
// standard tyre.
#include "model/candidates.h"
#include "model/compare.h"
#include "model/finder.h"
#include "tyre/alternatives.h"
#include "tyre/geometry.h"
#include "tyre/input_error.h"
#include "tyre/load_pressure.h"
#include "tyre/number_text.h"
#include "tyre/report_tables.h"
#include "tyre/size.h"
#include "web/caught.h"
#include "web/report_values.h"
#include "web/wheels_section.h"

#include <algorithm>
#include <emscripten/bind.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tavrino;
using emscripten::val;

// A window field's name on the page (calc::fieldTable).
std::string pageKeyOf(calc::Field field) {
    return std::string(calc::rowOf(field).pageKey);
}

// The page's name of each input: the query key, the form's field and its message's place.
std::string keyOf(model::Input input) {
    switch (input) {
    case model::Input::standard:
        return "std";
    case model::Input::comparison:
        return "cmp";
    case model::Input::speed:
        return pageKeyOf(calc::Field::speedometer);
    case model::Input::distance:
        return pageKeyOf(calc::Field::tripMeter);
    case model::Input::litres:
        return pageKeyOf(calc::Field::litres);
    case model::Input::wheel:
        return "wheel";
    case model::Input::newWheel:
        return "newwheel";
    case model::Input::clearance:
        return "clearance";
    case model::Input::vehicle:
        return "vehicle";
    case model::Input::pressure:
        return "pressure";
    case model::Input::loadTable:
        return "loadtable";
    }
    return "";
}

std::string textOf(const val& input, const std::string& key) {
    const val value = input[key];
    return value.isString() ? value.as<std::string>() : std::string();
}

// A field left blank (spaces, full-width ones too) is not given yet.
std::optional<std::string> givenText(const val& input, const char* key) {
    std::string text = textOf(input, key);
    if (text.find_first_not_of(" \u3000") == std::string::npos) {
        return std::nullopt;
    }
    return text;
}

// {pass, text, detail}: a verdict and what it rests on.
void setVerdict(val& result, const char* key, const std::optional<model::Verdict>& verdict) {
    if (!verdict) {
        return;
    }
    val value = val::object();
    value.set("pass", verdict->pass);
    value.set("text", verdict->text);
    value.set("detail", verdict->detail);
    value.set("asks", verdict->asks);
    result.set(key, value);
}

val comparison(const val& input) {
    model::Request request;
    request.standard = givenText(input, "std");
    request.comparison = givenText(input, "cmp");
    request.speed = textOf(input, pageKeyOf(calc::Field::speedometer));
    request.distance = textOf(input, pageKeyOf(calc::Field::tripMeter));
    request.litres = textOf(input, pageKeyOf(calc::Field::litres));
    request.readings_above_zero = true;
    request.wheel = givenText(input, "wheel");
    request.new_wheel = givenText(input, "newwheel");
    request.clearance = givenText(input, "clearance");
    request.vehicle = givenText(input, "vehicle");
    request.pressure = givenText(input, "pressure");
    request.load_table = givenText(input, "loadtable");
    const model::Result compared = model::compare(request);
    // The other candidates a shop quotes, each compared as the comparison tyre.
    std::vector<model::Result> candidates{compared};
    val candidateErrors = val::object();
    int number = 1;
    for (const char* key : {"cmp2", "cmp3"}) {
        ++number;
        if (const std::optional<std::string> text = givenText(input, key)) {
            model::Request other = request;
            other.comparison = text;
            other.comparison_number = number;
            candidates.push_back(model::compare(other));
            if (const model::InputError* error =
                    candidates.back().errorOf(model::Input::comparison)) {
                candidateErrors.set(key, error->message);
            }
        }
    }

    val result = val::object();
    const model::Figures& figures = compared.figures;
    for (const calc::Field output : calc::outputFields) {
        result.set(std::string(calc::rowOf(output).pageKey), figures[output]);
    }
    // How the size message reads: the comparison tyre larger, smaller or the same.
    const calc::Colour colour = figures.sizeColour();
    result.set("tone", std::string(colour == calc::Colour::clBlue  ? "larger"
                                   : colour == calc::Colour::clRed ? "smaller"
                                                                   : "same"));
    setVerdict(result, "inspection", compared.inspection);
    setVerdict(result, "load", compared.load);
    setVerdict(result, "speed_rating", compared.speed_rating);
    if (compared.report) {
        result.set("report", web::reportValue(*compared.report, *compared.tables));
    }
    if (compared.wheels) {
        result.set("wheels",
                   web::wheelsValue(*compared.wheels, *compared.standard, *compared.comparison));
    } else if (compared.standard && compared.standard_wheel) {
        result.set("standard_wheel",
                   web::standardDrawingValue(*compared.standard, *compared.standard_wheel));
    }
    val errors = val::object();
    for (const model::InputError& error : compared.errors) {
        // The first error of a field is the one to mend first.
        const std::string key = keyOf(error.input);
        if (!errors.hasOwnProperty(key.c_str())) {
            errors.set(key, error.message);
        }
    }
    val awaited = val::array();
    for (const model::Input each : compared.awaited) {
        awaited.call<void>("push", keyOf(each));
    }
    for (const char* key : {"cmp2", "cmp3"}) {
        if (candidateErrors.hasOwnProperty(key)) {
            errors.set(key, candidateErrors[key]);
            awaited.call<void>("push", std::string(key));
        }
    }
    if (candidates.size() > 1) {
        result.set("candidates", web::tableValue(model::candidatesTable(candidates)));
    }
    result.set("errors", errors);
    result.set("awaited", awaited);
    return result;
}

// {heading, wheels: [{wheel, table, none}]}: the inch-up table of the standard tyre.
val inchUpValue(const val& input) {
    // The placard pressure and the load table as the form has them; the form says what is
    // wrong with either.
    std::optional<int> pressure;
    tyre::LoadTable standardLoad = tyre::defaultStandardLoadTable;
    try {
        if (const std::optional<std::string> text = givenText(input, "pressure")) {
            pressure = tyre::parsePressure(*text);
        }
        if (const std::optional<std::string> text = givenText(input, "loadtable")) {
            standardLoad = tyre::parseStandardLoadTable(*text);
        }
    } catch (const tyre::InputError&) {
    }
    const model::InchUp found = model::inchUp(textOf(input, "std"), pressure, standardLoad);
    val wheels = val::array();
    for (const model::InchUp::Wheel& wheel : found.wheels) {
        val each = val::object();
        each.set("wheel", wheel.inch);
        each.set("table", web::tableValue(wheel.table));
        each.set("none", wheel.none);
        wheels.call<void>("push", each);
    }
    val result = val::object();
    result.set("heading", found.heading);
    result.set("wheels", wheels);
    return result;
}

// {value: the comparison} or {error}; a field that cannot be read is no error but a message in
// the comparison's errors.
val calculate(const val& input) {
    return web::caught([&] { return comparison(input); });
}

// {value: the inch-up table} or {error} when the standard tyre cannot be read.
val findSizes(const val& input) {
    return web::caught([&] { return inchUpValue(input); });
}

} // namespace

EMSCRIPTEN_BINDINGS(calculator) {
    emscripten::function("calculate", &calculate);
    emscripten::function("findSizes", &findSizes);
}
