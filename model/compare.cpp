#include "model/compare.h"

#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "model/figures.h"
#include "model/input_message.h"
#include "model/verdicts.h"
#include "model/window_lists.h"
#include "numtext/errors.h"
#include "tyre/input_error.h"
#include "tyre/load_pressure.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace tavrino::model {

using calc::Field;

namespace {

// Reads one input; an InputError of its reader becomes the input's error.
bool reads(Input input, const std::function<void()>& read, std::vector<InputError>& errors) {
    try {
        read();
        return true;
    } catch (const tyre::InputError& error) {
        errors.push_back({input, error.what(), error.what()});
        return false;
    }
}

std::optional<tyre::Size> readSize(Input input, const std::optional<std::string>& text,
                                   std::vector<InputError>& errors) {
    std::optional<tyre::Size> size;
    if (text) {
        reads(
            input, [&] { size = tyre::parseSize(*text); }, errors);
    }
    return size;
}

// The window's own pass over the request's texts, for two sizes its lists hold.
WindowPass windowPass(const tyre::Size& standard, const tyre::Size& comparison,
                      const Request& request) {
    calc::MemoryFieldSet fields;
    setStandard(fields, standard);
    setComparison(fields, comparison);
    fields.set(Field::speedometer, request.speed);
    fields.set(Field::tripMeter, request.distance);
    fields.set(Field::litres, request.litres);
    WindowPass pass;
    try {
        calc::Recalculate(fields);
    } catch (const numtext::Exception&) {
        pass.error = std::current_exception();
    }
    pass.figures = Figures(fields);
    return pass;
}

// The report of two sizes, at the placard pressure when it is given and the tables hold it.
void addReport(const tyre::Size& standard, const tyre::Size& comparison,
               const std::optional<int>& pressure, tyre::LoadTable standardLoad, Result& result) {
    const auto report = [&](std::optional<int> kpa) {
        result.report = tyre::compare(standard, comparison, kpa, standardLoad);
    };
    std::optional<std::string> unused; // why the pressure that reads cannot be used
    if (pressure && !reads(
                        Input::pressure, [&] { report(pressure); }, result.errors)) {
        unused = result.errors.back().reason;
    }
    if (!result.report) {
        report(std::nullopt);
    }
    result.tables = tyre::reportTables(*result.report);
    result.inspection = inspectionVerdict(result.report->inspection_japan);
    result.load =
        loadVerdict(standard, comparison, result.report->load_pressure, standardLoad, unused);
    result.speed_rating = speedVerdict(standard, comparison);
}

// The change of wheels: each wheel is read and checked against its tyre where that reads; the
// change needs both sizes and the standard tyre's wheel.
void addWheels(const Request& request, Result& result) {
    std::optional<tyre::Wheel> standardWheel, comparisonWheel;
    std::optional<double> clearance;
    bool wheelsRead = true;
    if (request.wheel) {
        const bool standardRead = reads(
            Input::wheel,
            [&] {
                standardWheel = tyre::parseWheel(*request.wheel);
                if (result.standard) {
                    tyre::requireFits(*result.standard, *standardWheel, "標準タイヤ");
                }
            },
            result.errors);
        wheelsRead &= standardRead;
        if (standardRead && result.standard) {
            result.standard_wheel = standardWheel;
        }
    }
    if (request.new_wheel) {
        wheelsRead &= reads(
            Input::newWheel,
            [&] {
                comparisonWheel = tyre::parseWheel(*request.new_wheel);
                if (result.comparison) {
                    tyre::requireFits(*result.comparison, *comparisonWheel, "比較タイヤ");
                }
            },
            result.errors);
    }
    if (request.clearance) {
        reads(
            Input::clearance, [&] { clearance = tyre::parseClearance(*request.clearance); },
            result.errors);
    }
    std::optional<tyre::VehicleKind> vehicle;
    if (request.vehicle) {
        reads(
            Input::vehicle, [&] { vehicle = tyre::parseVehicleKind(*request.vehicle); },
            result.errors);
    }
    if (!result.standard || !result.comparison || !standardWheel || !wheelsRead) {
        return;
    }
    const tyre::Size& standard = *result.standard;
    const tyre::Size& comparison = *result.comparison;
    if (!comparisonWheel &&
        !reads(
            Input::newWheel,
            [&] { comparisonWheel = tyre::sameWheel(standard, *standardWheel, comparison); },
            result.errors)) {
        return;
    }
    const tyre::WheelChange change = tyre::compareWheels(standard, *standardWheel, comparison,
                                                         *comparisonWheel, clearance, vehicle);
    result.wheels = Wheels{change, tyre::wheelTables(change), *standardWheel, *comparisonWheel};
}

} // namespace

Figures::Figures(const calc::MemoryFieldSet& fields) : colour_(fields.messageColour()) {
    for (const Field output : calc::outputFields) {
        texts_[static_cast<std::size_t>(output)] = fields.text(output);
    }
}

const InputError* Result::errorOf(Input input) const {
    const auto found = std::find_if(errors.begin(), errors.end(),
                                    [&](const InputError& error) { return error.input == input; });
    return found == errors.end() ? nullptr : &*found;
}

Result compare(const Request& request) {
    Result result;
    result.standard = readSize(Input::standard, request.standard, result.errors);
    result.comparison = readSize(Input::comparison, request.comparison, result.errors);
    for (const std::optional<tyre::Size>* size : {&result.standard, &result.comparison}) {
        if (*size && !result.outside) {
            result.outside = outsideTheWindow(**size);
        }
    }

    const auto diameter = [](const std::optional<tyre::Size>& size) {
        return size ? diameterText(*size) : std::string();
    };
    result.figures = comparisonFigures(
        diameter(result.standard), diameter(result.comparison),
        {request.speed, request.distance, request.litres, request.readings_above_zero},
        result.errors);

    addWheels(request, result);
    std::optional<int> pressure;
    if (request.pressure) {
        reads(
            Input::pressure, [&] { pressure = tyre::parsePressure(*request.pressure); },
            result.errors);
    }
    tyre::LoadTable standardLoad = tyre::defaultStandardLoadTable;
    if (request.load_table) {
        reads(
            Input::loadTable,
            [&] { standardLoad = tyre::parseStandardLoadTable(*request.load_table); },
            result.errors);
    }
    for (const auto& [input, text] :
         {std::pair{Input::standard, request.standard}, {Input::comparison, request.comparison}}) {
        if (!text) {
            result.awaited.push_back(input);
        }
    }
    for (const InputError& error : result.errors) {
        if (std::find(result.awaited.begin(), result.awaited.end(), error.input) ==
            result.awaited.end()) {
            result.awaited.push_back(error.input);
        }
    }

    if (result.standard && result.comparison) {
        if (!result.outside) {
            result.window = windowPass(*result.standard, *result.comparison, request);
        }
        addReport(*result.standard, *result.comparison, pressure, standardLoad, result);
    }
    // The readers say what each input takes; a form shows it beside the field, named once.
    for (InputError& error : result.errors) {
        error.message = namedOnce(nameOf(error.input, request.comparison_number), error.message);
    }
    return result;
}

} // namespace tavrino::model
