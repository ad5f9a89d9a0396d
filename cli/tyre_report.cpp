#include "cli/tyre_report.h"

#include "calc/list_items.h"
#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "design/layout.h"
#include "numtext/errors.h"
#include "tyre/geometry.h"
#include "tyre/number_text.h"
#include "tyre/size.h"

#include <exception>
#include <optional>
#include <ostream>

namespace tavrino::cli {

using calc::Field;

namespace {

// Why the window could not hold the size ("偏平率 25 は"), or nothing when it could: its width
// goes to the pass as the width edit's text, its aspect ratio and wheel must be entries of the
// window's lists.
std::optional<std::string> outsideTheWindow(const tyre::Size& size) {
    if (size.form == tyre::SizeForm::Flotation) {
        return "インチ表記のサイズは";
    }
    if (size.form == tyre::SizeForm::NoAspect) {
        return "偏平率の表示がないサイズは";
    }
    const auto missing = [](Field list, int value) {
        return !calc::listOf(list)->holds(std::to_string(value));
    };
    if (missing(Field::standardAspectRatio, size.aspect_percent)) {
        return "偏平率 " + std::to_string(size.aspect_percent) + " は";
    }
    if (missing(Field::standardWheelSize, size.wheel_inch)) {
        return "ホイールサイズ " + std::to_string(size.wheel_inch) + " は";
    }
    return std::nullopt;
}

// A caption of the window, so that the report's lines read as the window's rows.
std::string caption(std::string_view label) {
    return std::string(design::designOf(label).caption);
}

// "標準タイヤ 195/65R15  タイヤ外径 ": a tyre's row up to its diameter.
std::string diameterRow(std::string_view rowLabel, const std::string& size) {
    return caption(rowLabel) + " " + size + "  " + caption("Label7") + " ";
}

void setTyre(calc::MemoryFieldSet& fields, const tyre::Size& size, Field width, Field aspect,
             Field wheel) {
    fields.set(width, std::to_string(static_cast<int>(size.width_mm)));
    fields.set(aspect, std::to_string(size.aspect_percent));
    fields.set(wheel, std::to_string(size.wheel_inch));
}

// The two diameters as the window prints them, for sizes it cannot show, and why not.
void printDiameters(const Comparison& comparison, const tyre::Size& standard,
                    const tyre::Size& other, const std::string& why, std::ostream& out) {
    out << diameterRow("Label1", comparison.standard)
        << tyre::shortestText(tyre::geometryOf(standard).diameter_mm) << '\n'
        << diameterRow("Label2", comparison.comparison)
        << tyre::shortestText(tyre::geometryOf(other).diameter_mm) << '\n'
        << "（" << why << "ウィンドウの一覧にないので、ウィンドウの比較の行はありません）\n";
}

} // namespace

void printReport(const Comparison& comparison, std::ostream& out) {
    const tyre::Size standard = tyre::parseSize(comparison.standard);
    const tyre::Size other = tyre::parseSize(comparison.comparison);
    const auto why =
        outsideTheWindow(standard) ? outsideTheWindow(standard) : outsideTheWindow(other);
    if (why) {
        if (!comparison.speed.empty() || !comparison.distance.empty() ||
            !comparison.litres.empty()) {
            throw BadTyre(*why + "ウィンドウの一覧にないので、--speed、--distance、--litres "
                                 "は使えません（--details で比較できます）");
        }
        printDiameters(comparison, standard, other, *why, out);
        return;
    }
    calc::MemoryFieldSet fields;
    setTyre(fields, standard, Field::standardWidth, Field::standardAspectRatio,
            Field::standardWheelSize);
    setTyre(fields, other, Field::comparisonWidth, Field::comparisonAspectRatio,
            Field::comparisonWheelSize);
    fields.set(Field::speedometer, comparison.speed);
    fields.set(Field::tripMeter, comparison.distance);
    fields.set(Field::litres, comparison.litres);
    // A pass that ends in an error keeps what it computed, as the window shows it behind its
    // error box: those lines are printed, then the error goes on to the caller.
    std::exception_ptr failure;
    try {
        calc::Recalculate(fields);
    } catch (const numtext::Exception&) {
        failure = std::current_exception();
    }
    const auto line = [&](Field output, const std::string& before, const std::string& after) {
        if (!failure || !fields.text(output).empty())
            out << before << fields.text(output) << after << '\n';
    };
    // "時速(Km/h) 車のメーター 100  実際の数値 ": a meter column's reading and actual value.
    const auto meterRow = [](std::string_view columnLabel, const std::string& reading) {
        return caption(columnLabel) + " " + caption("Label11") + " " + reading + "  " +
               caption("Label12") + " ";
    };
    const std::string refuelled = caption("Label14") + " " + comparison.litres + caption("Label17");
    line(Field::standardDiameter, diameterRow("Label1", comparison.standard), "");
    line(Field::comparisonDiameter, diameterRow("Label2", comparison.comparison), "");
    line(Field::sizeMessage, caption("Label13") + " ", "");
    if (!comparison.speed.empty())
        line(Field::actualSpeed, meterRow("Label9", comparison.speed), "");
    if (!comparison.distance.empty())
        line(Field::actualDistance, meterRow("Label10", comparison.distance), "");
    if (!fields.text(Field::fuelEconomy).empty()) {
        line(Field::fuelEconomy, refuelled + "  " + caption("Label16") + " ", caption("Label18"));
    } else if (!comparison.litres.empty() && !failure) {
        // The fuel economy divides the actual distance, which only a trip-meter reading gives.
        out << refuelled << "  燃費は計算できません（--distance の距離がありません）\n";
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tavrino::cli
