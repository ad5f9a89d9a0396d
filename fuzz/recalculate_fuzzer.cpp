// A whole recalculation pass over an arbitrary field set. The pass either completes or ends
// with one of the documented errors, and after a failure exactly the outputs of the steps
// before the failing one are written: the pass is compared with passes over the same inputs
// cut short before the meter readings, before the trip meter and before the litres.
#include "calc/field_set.h"
#include "calc/list_items.h"
#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "fuzz/fuzz_check.h"
#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "numtext/integer_text.h"
#include "numtext/real_text.h"
#include "tests/support/field_texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

using tavrino::calc::Colour;
using tavrino::calc::Field;
using tavrino::fuzz::check;
namespace calc = tavrino::calc;
namespace numtext = tavrino::numtext;

struct Inputs {
    std::string width1, aspect1, wheel1, width2, aspect2, wheel2, speed, trip, litres;
    std::string message; // sizeMessage as an earlier pass left it
    Colour colour = Colour::clWindowText;
    std::string staleOutput; // what the other outputs held before the pass
};

struct Outcome {
    std::string edit3, edit4, edit10, edit15, edit7, edit6;
    Colour colour = Colour::clWindowText;
    std::optional<std::string> error; // kind and message
    bool failed() const { return error.has_value(); }
};

Outcome runPass(const Inputs& in) {
    tavrino::testing::FieldTexts texts = {{Field::standardWidth, in.width1},
                                          {Field::standardAspectRatio, in.aspect1},
                                          {Field::standardWheelSize, in.wheel1},
                                          {Field::comparisonWidth, in.width2},
                                          {Field::comparisonAspectRatio, in.aspect2},
                                          {Field::comparisonWheelSize, in.wheel2},
                                          {Field::speedometer, in.speed},
                                          {Field::tripMeter, in.trip},
                                          {Field::litres, in.litres}};
    for (const Field output : calc::outputFields)
        texts.emplace_back(output, output == Field::sizeMessage ? in.message : in.staleOutput);
    calc::MemoryFieldSet fields;
    tavrino::testing::fill(fields, texts);
    fields.setMessageColour(in.colour);

    Outcome outcome;
    try {
        calc::Recalculate(fields);
    } catch (const numtext::Exception& error) {
        const std::string_view kind = error.className();
        check(kind == "EConvertError" || kind == "EVariantTypeCastError" ||
                  kind == "EVariantOverflowError" || kind == "EOverflow" || kind == "EZeroDivide" ||
                  kind == "EInvalidOp",
              "an undocumented error kind", kind);
        outcome.error = std::string(kind) + ": " + error.message();
    }
    outcome.edit3 = fields.text(Field::standardDiameter);
    outcome.edit4 = fields.text(Field::comparisonDiameter);
    outcome.edit10 = fields.text(Field::actualSpeed);
    outcome.edit15 = fields.text(Field::actualDistance);
    outcome.edit7 = fields.text(Field::fuelEconomy);
    outcome.edit6 = fields.text(Field::sizeMessage);
    outcome.colour = fields.messageColour();
    return outcome;
}

bool readsAsReal(const std::string& text) {
    return numtext::tryReadReal(text).has_value();
}

bool readsAsInteger(const std::string& text) {
    try {
        numtext::readInteger(text);
        return true;
    } catch (const numtext::EConvertError&) {
        return false;
    }
}

std::string widthText(FuzzedDataProvider& provider) {
    switch (provider.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return "";
    case 1:
        return std::to_string(provider.ConsumeIntegralInRange(-600, 400));
    case 2:
        return std::to_string(provider.ConsumeIntegral<std::int32_t>());
    default:
        return provider.ConsumeRandomLengthString(12);
    }
}

std::string readingText(FuzzedDataProvider& provider) {
    switch (provider.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return "";
    case 1:
        return std::to_string(provider.ConsumeIntegralInRange(-1000, 100000));
    case 2: {
        std::string text = std::to_string(provider.ConsumeIntegral<std::int16_t>());
        text += numtext::decimalSeparator();
        text += std::to_string(provider.ConsumeIntegral<std::uint16_t>());
        if (provider.ConsumeBool())
            text += "E" + std::to_string(provider.ConsumeIntegralInRange(-60, 330));
        return text;
    }
    default:
        return provider.ConsumeRandomLengthString(16);
    }
}

template <std::size_t N>
std::string listEntry(FuzzedDataProvider& provider, const std::array<std::string_view, N>& items) {
    return std::string(items[provider.ConsumeIntegralInRange<std::size_t>(0, N - 1)]);
}

bool isSizeMessage(const Outcome& outcome) {
    if (outcome.edit6 == "同じです")
        return outcome.colour == Colour::clBlack;
    const std::string_view prefix = "約 ";
    if (!std::string_view(outcome.edit6).starts_with(prefix))
        return false;
    for (const auto& [wording, colour] :
         {std::pair{std::string_view("%　大きいです"), Colour::clBlue},
          std::pair{std::string_view("%　小さいです"), Colour::clRed}}) {
        if (std::string_view(outcome.edit6).ends_with(wording) && outcome.colour == colour) {
            const std::string number = outcome.edit6.substr(
                prefix.size(), outcome.edit6.size() - prefix.size() - wording.size());
            return readsAsReal(number);
        }
    }
    return false;
}

void checkSameFailure(const Outcome& full, const Outcome& shortened, const std::string& where) {
    check(full.error == shortened.error, "the failing step changed with later inputs", where);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    numtext::setDecimalSeparator(provider.ConsumeBool() ? ',' : '.');
    Inputs in;
    in.width1 = widthText(provider);
    in.aspect1 = listEntry(provider, calc::aspectRatioItems);
    in.wheel1 = listEntry(provider, calc::wheelSizeItems);
    in.width2 = provider.ConsumeBool() ? in.width1 : widthText(provider);
    in.aspect2 = listEntry(provider, calc::aspectRatioItems);
    in.wheel2 = provider.ConsumeBool() ? in.wheel1 : listEntry(provider, calc::wheelSizeItems);
    in.speed = readingText(provider);
    in.trip = readingText(provider);
    in.litres = readingText(provider);
    in.message = provider.ConsumeRandomLengthString(8);
    in.colour = static_cast<Colour>(provider.ConsumeIntegralInRange(0, 3));
    in.staleOutput = provider.ConsumeRandomLengthString(4);

    const Outcome full = runPass(in);
    const std::string where = "widths '" + in.width1 + "' '" + in.width2 + "' speed '" + in.speed +
                              "' trip '" + in.trip + "' litres '" + in.litres + "'";
    const bool keptMessage = full.edit6 == in.message && full.colour == in.colour;
    if (full.failed()) {
        check(keptMessage, "a failed pass changed the size message", where);
        check(full.edit7.empty(), "a failed pass wrote the fuel economy", where);
    }

    // The diameters alone.
    Inputs diametersOnly = in;
    diametersOnly.speed = diametersOnly.trip = diametersOnly.litres = "";
    const Outcome diameters = runPass(diametersOnly);
    check(full.edit3 == diameters.edit3 && full.edit4 == diameters.edit4,
          "the diameters depend on the meter readings", where);
    if (diameters.failed()) {
        checkSameFailure(full, diameters, where);
        const bool standardFailed = !in.width1.empty() && !readsAsInteger(in.width1);
        check(full.edit3.empty() == (in.width1.empty() || standardFailed) && full.edit4.empty() &&
                  full.edit10.empty() && full.edit15.empty(),
              "outputs written after a width was rejected", where);
        return 0;
    }
    check(full.edit3.empty() == in.width1.empty() && full.edit4.empty() == in.width2.empty(),
          "a diameter written without its width, or missing", where);
    check((full.edit3.empty() || readsAsReal(full.edit3)) &&
              (full.edit4.empty() || readsAsReal(full.edit4)),
          "a diameter text that does not read back", where);
    if (full.edit3.empty() || full.edit4.empty()) {
        check(!full.failed() && keptMessage, "the comparison ran without both diameters", where);
        check(full.edit10.empty() && full.edit15.empty() && full.edit7.empty(),
              "meter outputs without both diameters", where);
        return 0;
    }

    // Up to the actual speed.
    Inputs speedOnly = in;
    speedOnly.trip = speedOnly.litres = "";
    const Outcome speed = runPass(speedOnly);
    if (speed.failed()) {
        checkSameFailure(full, speed, where);
        check(full.edit10.empty() && full.edit15.empty(), "outputs after a failed speed", where);
        return 0;
    }
    check(isSizeMessage(speed), "no size message after a complete comparison", where);
    // Two tyres of the same size show the readings themselves instead.
    const bool sameSize = speed.edit6 == "同じです";
    if (!sameSize) {
        check(full.edit10 == speed.edit10, "the actual speed depends on later inputs", where);
        check(full.edit10.empty() == in.speed.empty(), "actual speed written without reading",
              where);
        check(full.edit10.empty() || readsAsReal(full.edit10),
              "an actual speed text that does not read back", where);
    }

    // Up to the actual distance.
    Inputs distanceOnly = in;
    distanceOnly.litres = "";
    const Outcome distance = runPass(distanceOnly);
    if (distance.failed()) {
        checkSameFailure(full, distance, where);
        check(full.edit15.empty(), "the actual distance written by a failed step", where);
        return 0;
    }
    if (!sameSize) {
        check(full.edit15 == distance.edit15, "the actual distance depends on the litres", where);
        check(full.edit15.empty() == in.trip.empty(), "actual distance written without reading",
              where);
    }

    if (full.failed()) {
        // Only the fuel economy is left to fail.
        check(!in.trip.empty() && !in.litres.empty(), "a failure with nothing left to fail", where);
        check(!full.edit15.empty(), "the actual distance missing before the fuel economy", where);
        const std::string& error = *full.error;
        check(error == "EConvertError: " + numtext::EConvertError::notReal(in.litres).message() ||
                  error.starts_with("EOverflow: ") || error.starts_with("EZeroDivide: ") ||
                  error.starts_with("EInvalidOp: "),
              "an error the fuel economy cannot raise", where + " " + error);
        return 0;
    }
    check(isSizeMessage(full), "no size message after a complete pass", where);
    check(full.edit7.empty() == (in.trip.empty() || in.litres.empty()),
          "fuel economy written without its inputs, or missing", where);
    check(full.edit7.empty() || readsAsReal(full.edit7), "a fuel economy that does not read back",
          where);
    if (full.edit6 == "同じです")
        check(full.edit10 == in.speed && full.edit15 == in.trip,
              "the same size shows other than the readings", where);
    return 0;
}
