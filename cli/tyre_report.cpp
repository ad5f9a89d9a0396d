#include "cli/tyre_report.h"

#include "design/layout.h"
#include "tyre/input_error.h"

#include <cctype>
#include <exception>
#include <optional>
#include <ostream>

namespace tavrino::cli {

using calc::Field;

namespace {

// A caption of the window, so that the report's lines read as the window's rows.
std::string caption(std::string_view label) {
    return std::string(design::designOf(label).caption);
}

// "標準タイヤ 195/65R15  タイヤ外径 ": a tyre's row up to its diameter.
std::string diameterRow(std::string_view rowLabel, const std::string& size) {
    return caption(rowLabel) + " " + size + "  " + caption("Label7") + " ";
}

// The reading in the same column of the window as an output (the speedometer's above the actual
// speed), or none.
const calc::FieldRow* readingAbove(const calc::FieldRow& output) {
    if (output.role != calc::Role::output || output.captions[1].empty()) {
        return nullptr;
    }
    for (const calc::FieldRow& row : calc::fieldTable) {
        if (row.role == calc::Role::input && row.captions[1] == output.captions[1]) {
            return &row;
        }
    }
    return nullptr;
}

// A meter reading or the litres as typed.
const std::string& readingOf(const Comparison& comparison, Field reading) {
    static const std::string none;
    return reading == Field::speedometer ? comparison.speed
           : reading == Field::tripMeter ? comparison.distance
           : reading == Field::litres    ? comparison.litres
                                         : none;
}

} // namespace

model::Request requestOf(const Comparison& comparison, const WheelArguments& wheels,
                         const std::optional<std::string>& pressure,
                         const std::optional<std::string>& loadTable) {
    return {comparison.standard, comparison.comparison, comparison.speed,
            comparison.distance, comparison.litres,     pressure,
            loadTable,           wheels.wheel,          wheels.new_wheel,
            wheels.clearance,    wheels.vehicle};
}

void printReport(const Comparison& comparison, const model::Result& result, std::ostream& out) {
    if (result.outside) {
        // A figure is set off from the words after it by a space: "偏平率 25 は".
        const std::string& what = *result.outside;
        const std::string why =
            what + (std::isdigit(static_cast<unsigned char>(what.back())) ? " は" : "は");
        if (!comparison.speed.empty() || !comparison.distance.empty() ||
            !comparison.litres.empty()) {
            throw BadTyre(why + "ウィンドウの一覧にないので、--speed、--distance、--litres "
                                "は使えません（--details で比較できます）");
        }
        out << diameterRow("Label1", comparison.standard) << result.figures[Field::standardDiameter]
            << '\n'
            << diameterRow("Label2", comparison.comparison)
            << result.figures[Field::comparisonDiameter] << '\n'
            << "（" << why << "ウィンドウの一覧にないので、ウィンドウの比較の行はありません）\n";
        return;
    }
    // A pass that ends in an error keeps what it computed, as the window shows it behind its
    // error box: those lines are printed, then the error goes on to the caller.
    const model::Figures& figures = result.window->figures;
    const std::exception_ptr failure = result.window->error;
    const auto line = [&](const std::string& text, const std::string& before,
                          const std::string& after) {
        if (!failure || !text.empty())
            out << before << text << after << '\n';
    };
    const std::string refuelled = caption("Label14") + " " + comparison.litres + caption("Label17");
    line(figures[Field::standardDiameter], diameterRow("Label1", comparison.standard), "");
    line(figures[Field::comparisonDiameter], diameterRow("Label2", comparison.comparison), "");
    line(figures[Field::sizeMessage], caption("Label13") + " ", "");
    // The meter box: each actual value below the reading of its column, when that is given:
    // "時速(Km/h) 車のメーター 100  実際の数値 99.6".
    for (const calc::FieldRow& value : calc::fieldTable) {
        const calc::FieldRow* reading = readingAbove(value);
        const std::string typed = reading ? readingOf(comparison, reading->field) : std::string();
        if (!typed.empty()) {
            line(figures[value.field],
                 caption(value.captions[1]) + " " + caption(reading->captions[0]) + " " + typed +
                     "  " + caption(value.captions[0]) + " ",
                 "");
        }
    }
    if (!figures[Field::fuelEconomy].empty()) {
        line(figures[Field::fuelEconomy], refuelled + "  " + caption("Label16") + " ",
             caption("Label18"));
    } else if (!comparison.litres.empty() && !failure) {
        // The fuel economy divides the actual distance, which only a trip-meter reading gives.
        out << refuelled << "  燃費は計算できません（--distance の距離がありません）\n";
    }
    if (failure)
        std::rethrow_exception(failure);
}

void printReport(const Comparison& comparison, std::ostream& out) {
    const model::Result result = model::compare(requestOf(comparison));
    for (const model::InputError& error : result.errors) {
        if (error.input == model::Input::standard || error.input == model::Input::comparison) {
            throw tyre::InputError(error.reason);
        }
    }
    printReport(comparison, result, out);
}

} // namespace tavrino::cli
