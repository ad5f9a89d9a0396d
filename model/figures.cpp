#include "model/figures.h"

#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "model/window_lists.h"
#include "numtext/arithmetic.h"
#include "numtext/errors.h"
#include "numtext/real_text.h"
#include "numtext/text_product.h"
#include "tyre/full_width.h"
#include "tyre/geometry.h"
#include "tyre/input_error.h"
#include "tyre/number_text.h"

#include <functional>

namespace tavrino::model {

using calc::Field;

namespace {

// What a reading takes, for the message beside it.
std::string readingMessage(const numtext::Exception& error, const std::string& example) {
    if (dynamic_cast<const numtext::EZeroDivide*>(&error)) {
        return "0 以外の数を入力してください（例 " + example + "）";
    }
    if (dynamic_cast<const numtext::EConvertError*>(&error) ||
        dynamic_cast<const numtext::EVariantTypeCastError*>(&error)) {
        return "数字で入力してください（例 " + example + "、小数点は「.」）";
    }
    return "計算できない大きさの数です。" + example + " のような数を入力してください";
}

// A reading of zero or less where only more is asked for.
struct NotAboveZero {};

struct Reading {
    Input input;
    Field field;
    std::string example;
    std::string text;
};

// Runs a step of the window's rules over one reading: true when it ran through, else the
// reading's error is noted and its text left out.
bool reads(Reading& reading, const std::function<void()>& step, std::vector<InputError>& errors) {
    try {
        step();
        return true;
    } catch (const numtext::Exception& error) {
        errors.push_back({reading.input, error.message(), readingMessage(error, reading.example)});
    } catch (const NotAboveZero&) {
        errors.push_back({reading.input, "'" + reading.text + "' は 0 以下です",
                          "0 より大きい数を入力してください（例 " + reading.example + "）"});
    } catch (const tyre::InputError&) {
        // Not UTF-8: no number either.
        const numtext::EConvertError error = numtext::EConvertError::notReal(reading.text);
        errors.push_back({reading.input, error.message(), readingMessage(error, reading.example)});
    }
    reading.text.clear();
    return false;
}

} // namespace

std::string diameterText(const tyre::Size& size) {
    if (outsideTheWindow(size)) {
        return tyre::shortestText(tyre::geometryOf(size).diameter_mm);
    }
    calc::MemoryFieldSet fields;
    setStandard(fields, size);
    calc::Recalculate(fields);
    return fields.text(Field::standardDiameter);
}

Figures comparisonFigures(const std::string& standardDiameter,
                          const std::string& comparisonDiameter, const Readings& typed,
                          std::vector<InputError>& errors) {
    Reading speed{Input::speed, Field::speedometer, "100", typed.speed};
    Reading distance{Input::distance, Field::tripMeter, "1000", typed.distance};
    Reading litres{Input::litres, Field::litres, "40", typed.litres};

    calc::MemoryFieldSet fields;
    fields.set(Field::standardDiameter, standardDiameter);
    fields.set(Field::comparisonDiameter, comparisonDiameter);
    const bool both = !standardDiameter.empty() && !comparisonDiameter.empty();
    // The window's rules over the diameters and one reading, with the distance the litres
    // divide: each reading is checked with nothing else it could be mistaken for.
    const auto pass = [&](const Reading& reading) {
        calc::MemoryFieldSet checked = fields;
        if (reading.field == Field::litres) {
            checked.set(Field::tripMeter, distance.text);
        }
        checked.set(reading.field, reading.text);
        calc::UpdateComparison(checked);
    };
    for (Reading* reading : {&speed, &distance, &litres}) {
        if (reading->text.empty()) {
            continue;
        }
        reads(
            *reading,
            [&] {
                // A Japanese keyboard in kana mode types full-width digits.
                reading->text = tyre::foldFullWidth(reading->text, "").text;
                if (typed.above_zero &&
                    static_cast<double>(numtext::readReal(reading->text)) <= 0) {
                    throw NotAboveZero{};
                }
                if (reading->field == Field::litres && (!both || distance.text.empty())) {
                    // Without an actual distance to divide, the litres are read as the
                    // fuel economy reads them, as the divisor of a quotient.
                    numtext::divide(1, numtext::toSingle(numtext::readReal(reading->text)));
                } else if (!both) {
                    // Without two diameters, a reading is read as the meter shows it.
                    numtext::textProduct(reading->text, 1.0f);
                } else {
                    pass(*reading);
                }
            },
            errors);
    }

    fields.set(Field::speedometer, speed.text);
    fields.set(Field::tripMeter, distance.text);
    fields.set(Field::litres, litres.text);
    calc::UpdateComparison(fields);
    return Figures(fields);
}

} // namespace tavrino::model
