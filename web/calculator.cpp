// What the calculator page calls: the comparison of two tyres typed as on their sidewalls with
// the meter readings and litres, through the window's pass so that every digit is the window's,
// each field that cannot be read named with what it takes; the verdicts and the full report of
// the two sizes; the inch-up finder for the standard tyre.
#include "calc/list_items.h"
#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "numtext/errors.h"
#include "tyre/alternatives.h"
#include "tyre/full_width.h"
#include "tyre/geometry.h"
#include "tyre/input_error.h"
#include "tyre/number_text.h"
#include "tyre/report.h"
#include "tyre/report_tables.h"
#include "tyre/size.h"
#include "web/caught.h"
#include "web/report_values.h"
#include "web/wheels_section.h"

#include <algorithm>
#include <emscripten/bind.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace {

using namespace tavrino;
using calc::Field;
using emscripten::val;

// The page's fields that go to the pass as they are typed, with an example of what each takes.
struct Reading {
    const char* key;
    Field field;
    const char* example;
};
constexpr Reading readings[] = {{"speed", Field::speedometer, "100"},
                                {"dist", Field::tripMeter, "1000"},
                                {"litres", Field::litres, "40"}};

const Reading* readingOf(Field field) {
    for (const Reading& reading : readings) {
        if (reading.field == field) {
            return &reading;
        }
    }
    return nullptr;
}

// The pass over a set of texts, remembering the reading it read last: an error of the pass
// comes from the last reading it read (the diameters come from sizes already read).
class TracedFieldSet : public calc::FieldSet {
public:
    explicit TracedFieldSet(calc::MemoryFieldSet& fields) : fields_(fields) {}

    std::string text(Field edit) const override {
        if (readingOf(edit)) {
            lastReading_ = edit;
        }
        return fields_.text(edit);
    }
    std::string selectedItem(Field list) const override { return fields_.selectedItem(list); }
    void write(Field output, std::string_view text) override { fields_.write(output, text); }
    void clear(Field output) override { fields_.clear(output); }
    void setMessageColour(calc::Colour colour) override { fields_.setMessageColour(colour); }

    std::optional<Field> lastReading() const { return lastReading_; }

private:
    calc::MemoryFieldSet& fields_;
    mutable std::optional<Field> lastReading_;
};

// What a reading takes, for the message beside it.
std::string readingMessage(const numtext::Exception& error, const Reading& reading) {
    if (dynamic_cast<const numtext::EZeroDivide*>(&error)) {
        return "0 以外の数を入力してください（例 " + std::string(reading.example) + "）";
    }
    if (dynamic_cast<const numtext::EConvertError*>(&error) ||
        dynamic_cast<const numtext::EVariantTypeCastError*>(&error)) {
        return "数字で入力してください（例 " + std::string(reading.example) + "、小数点は「.」）";
    }
    return "計算できない大きさの数です。" + std::string(reading.example) +
           " のような数を入力してください";
}

// Runs the pass until it ends without an error, taking out each reading that raised one and
// noting its message under the reading's key.
void runPass(calc::MemoryFieldSet& fields, val& errors) {
    for (;;) {
        TracedFieldSet traced(fields);
        try {
            calc::Recalculate(traced);
            return;
        } catch (const numtext::Exception& error) {
            const std::optional<Field> field = traced.lastReading();
            if (!field) {
                throw;
            }
            errors.set(readingOf(*field)->key, readingMessage(error, *readingOf(*field)));
            fields.set(*field, "");
        }
    }
}

// One tyre's fields of the window: its width edit and its two lists.
struct TyreFields {
    const char* key;
    Field width, aspect, wheel;
};
constexpr TyreFields standardFields{"std", Field::standardWidth, Field::standardAspectRatio,
                                    Field::standardWheelSize};
constexpr TyreFields comparisonFields{"cmp", Field::comparisonWidth, Field::comparisonAspectRatio,
                                      Field::comparisonWheelSize};

// A tyre as read: its size, and why the window's lists cannot hold it, if they cannot.
struct Tyre {
    tyre::Size size;
    std::optional<std::string> outside; // "偏平率 25", "インチ表記のサイズ"
};

std::optional<std::string> outsideTheWindow(const tyre::Size& size, const TyreFields& tyreFields) {
    if (size.form == tyre::SizeForm::Flotation) {
        return "インチ表記のサイズ";
    }
    if (size.form == tyre::SizeForm::NoAspect) {
        return "偏平率の表示がないサイズ";
    }
    for (const auto& [list, value, caption] :
         {std::tuple{tyreFields.aspect, size.aspect_percent, "偏平率 "},
          std::tuple{tyreFields.wheel, size.wheel_inch, "ホイールサイズ "}}) {
        if (!calc::listOf(list)->holds(std::to_string(value))) {
            return caption + std::to_string(value);
        }
    }
    return std::nullopt;
}

// Reads a tyre's size and, when the window's lists hold it, sets its fields. An empty text is
// no error: the tyre is still to come.
std::optional<Tyre> readTyre(const std::string& text, const TyreFields& tyreFields,
                             calc::MemoryFieldSet& fields, val& errors) {
    try {
        if (tyre::foldFullWidth(text, "タイヤサイズ").text.find_first_not_of(' ') ==
            std::string::npos) {
            return std::nullopt;
        }
        Tyre read{tyre::parseSize(text), std::nullopt};
        read.outside = outsideTheWindow(read.size, tyreFields);
        if (!read.outside) {
            fields.set(tyreFields.width, std::to_string(static_cast<int>(read.size.width_mm)));
            fields.set(tyreFields.aspect, std::to_string(read.size.aspect_percent));
            fields.set(tyreFields.wheel, std::to_string(read.size.wheel_inch));
        }
        return read;
    } catch (const tyre::InputError& error) {
        errors.set(tyreFields.key,
                   "195/65R15 のように入力してください（" + std::string(error.what()) + "）");
        return std::nullopt;
    }
}

std::string verdict(bool pass) {
    return pass ? "適合" : "不適合";
}

// {pass, text, detail}: a verdict and what it rests on.
val verdictValue(bool pass, const std::string& text, const std::string& detail) {
    val result = val::object();
    result.set("pass", pass);
    result.set("text", text);
    result.set("detail", detail);
    return result;
}

std::string loadText(const tyre::Size& size) {
    return std::to_string(*size.load_index) + "（" + tyre::shortestText(*size.load_kg) + " kg）";
}

// The verdicts and the full report of two sizes that both read.
void addReport(const tyre::Report& report, val& result) {
    const tyre::Size& standard = report.standard.size;
    const tyre::Size& comparison = report.comparison.size;
    const tyre::JapanInspection& japan = report.inspection_japan;
    result.set("inspection",
               verdictValue(japan.since_2007.pass, verdict(japan.since_2007.pass),
                            "メーター " + tyre::shortestText(japan.meter_kmh) + " km/h で実速度 " +
                                tyre::fixedText(japan.actual_kmh, 2) + " km/h（" +
                                tyre::fixedText(japan.since_2007.low_kmh, 2) + "〜" +
                                tyre::fixedText(japan.since_2007.high_kmh, 2) +
                                " km/h なら適合。2007年1月1日以降に製作された車）"));
    if (standard.load_kg && comparison.load_kg) {
        const bool enough = *comparison.load_kg >= *standard.load_kg;
        result.set("load",
                   verdictValue(enough, enough ? "足ります" : "足りません",
                                "標準 " + loadText(standard) + "、比較 " + loadText(comparison)));
    }
    if (standard.speed && comparison.speed) {
        const bool enough = !comparison.speed->lowerThan(*standard.speed);
        result.set("speed_rating",
                   verdictValue(enough, enough ? "足ります" : "足りません",
                                "標準 " + tyre::speedRatingText(*standard.speed) + "、比較 " +
                                    tyre::speedRatingText(*comparison.speed)));
    }

    tyre::ReportTables tables = tyre::reportTables(report);
    tables.tyres.rows[tables.diameter_row].back() += "（" + tables.difference_percent + "%）";
    for (const tyre::TableRow& row : tables.ratings) {
        if (row[1] != "－" || row[2] != "－") {
            tables.tyres.rows.push_back(row);
        }
    }
    val shown = val::array();
    shown.call<void>("push", web::tableValue(tables.tyres));
    for (const tyre::ReportTable& each : tables.sections) {
        shown.call<void>("push", web::tableValue(each));
    }
    val details = val::object();
    details.set("tables", shown);
    details.set("notes", web::textsValue(report.warnings));
    result.set("report", details);
}

std::string textOf(const val& input, const char* key) {
    const val value = input[key];
    return value.isString() ? value.as<std::string>() : std::string();
}

val comparison(const val& input) {
    val errors = val::object();
    val result = val::object();
    calc::MemoryFieldSet fields;
    const std::optional<Tyre> standard =
        readTyre(textOf(input, "std"), standardFields, fields, errors);
    const std::optional<Tyre> comparison =
        readTyre(textOf(input, "cmp"), comparisonFields, fields, errors);
    for (const Reading& reading : readings) {
        try {
            // A Japanese keyboard in kana mode types full-width digits.
            fields.set(reading.field, tyre::foldFullWidth(textOf(input, reading.key), "").text);
        } catch (const tyre::InputError&) {
            errors.set(reading.key, readingMessage(numtext::EConvertError(""), reading));
        }
    }

    // Every reading is checked, even while a tyre or the distance is missing: the pass reads
    // them only with both diameters, and the litres only with a distance.
    calc::MemoryFieldSet checked = fields;
    for (const Field width : {Field::standardWidth, Field::comparisonWidth}) {
        if (checked.text(width).empty()) {
            checked.set(width, "195");
        }
    }
    if (checked.text(Field::tripMeter).empty() && !checked.text(Field::litres).empty()) {
        checked.set(Field::tripMeter, "100");
    }
    runPass(checked, errors);
    for (const Reading& reading : readings) {
        if (errors.hasOwnProperty(reading.key)) {
            fields.set(reading.field, "");
        }
    }
    calc::Recalculate(fields);

    for (const auto& [key, field] : {std::pair{"std_diameter", Field::standardDiameter},
                                     std::pair{"cmp_diameter", Field::comparisonDiameter},
                                     std::pair{"difference", Field::sizeMessage},
                                     std::pair{"actual_speed", Field::actualSpeed},
                                     std::pair{"actual_distance", Field::actualDistance},
                                     std::pair{"economy", Field::fuelEconomy}}) {
        result.set(key, fields.text(field));
    }
    // How the size message reads: the comparison tyre larger, smaller or the same.
    const calc::Colour colour = fields.messageColour();
    result.set("tone", std::string(colour == calc::Colour::clBlue  ? "larger"
                                   : colour == calc::Colour::clRed ? "smaller"
                                                                   : "same"));

    // A size the window's lists cannot hold has its diameter from tyre/ alone, and the window's
    // comparison waits; the report compares it all the same.
    for (const auto& [read, key] :
         {std::pair{&standard, "std_diameter"}, std::pair{&comparison, "cmp_diameter"}}) {
        if (*read && (*read)->outside) {
            result.set(key, tyre::shortestText(tyre::geometryOf((*read)->size).diameter_mm));
            result.set("outside", *(*read)->outside +
                                      " はこの計算機の一覧にないので、外径の差、実際の速度・距離"
                                      "と燃費は出ません。詳しい比較で比べられます");
        }
    }
    if (standard && comparison) {
        addReport(tyre::compare(standard->size, comparison->size), result);
    }
    const auto sizeOf = [](const std::optional<Tyre>& tyre) {
        return tyre ? std::optional(tyre->size) : std::nullopt;
    };
    web::addWheels(input, sizeOf(standard), sizeOf(comparison), result, errors);
    result.set("errors", errors);
    return result;
}

// The inch-up table a tyre shop shows: for the standard tyre's wheel and each of the next three
// inches, the sizes of the grid nearest in diameter, from a little narrower than the standard
// tyre to a good deal wider (a larger wheel takes a wider, lower tyre).
constexpr int inchesUp = 3;
constexpr int narrowerMm = 10, widerMm = 50;
constexpr std::size_t sizesPerWheel = 5;

val inchUpTable(const std::string& text) {
    val result = val::object();
    const tyre::Size standard = tyre::parseSize(text);
    tyre::FinderOptions options;
    const int width = static_cast<int>(standard.width_mm);
    options.widths = {std::clamp(width - narrowerMm, tyre::gridNarrowest, tyre::gridWidest),
                      std::clamp(width + widerMm, tyre::gridNarrowest, tyre::gridWidest)};
    options.limit = sizesPerWheel;
    result.set("standard", standard.normalised());
    result.set("diameter", tyre::shortestText(tyre::geometryOf(standard).diameter_mm));
    result.set("within", tyre::shortestText(options.within_percent));
    val wheels = val::array();
    for (int wheel = standard.wheel_inch; wheel <= standard.wheel_inch + inchesUp; ++wheel) {
        if (wheel < tyre::gridSmallestWheel || wheel > tyre::gridLargestWheel) {
            continue;
        }
        options.wheels = {wheel};
        val found = val::object();
        found.set("wheel", wheel);
        found.set("table", web::tableValue(
                               tyre::alternativesTable(tyre::findAlternatives(standard, options))));
        wheels.call<void>("push", found);
    }
    result.set("wheels", wheels);
    return result;
}

// {value: the comparison} or {error}; a field that cannot be read is no error but a message in
// the comparison's errors.
val calculate(const val& input) {
    return web::caught([&] { return comparison(input); });
}

// {value: the inch-up table} or {error} when the standard tyre cannot be read.
val findSizes(const std::string& text) {
    return web::caught([&] { return inchUpTable(text); });
}

} // namespace

EMSCRIPTEN_BINDINGS(calculator) {
    emscripten::function("calculate", &calculate);
    emscripten::function("findSizes", &findSizes);
}
