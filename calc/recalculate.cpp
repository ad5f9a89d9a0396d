#include "calc/recalculate.h"

#include "numtext/arithmetic.h"
#include "numtext/digit_cut.h"
#include "numtext/extended_constants.h"
#include "numtext/integer_text.h"
#include "numtext/real_text.h"
#include "numtext/real_writing.h"
#include "numtext/text_product.h"

#include <cstdint>
#include <string>

namespace tavrino::calc {

using numtext::Extended;

namespace {

// Outer diameter in mm, (width × aspect + 1270 × wheel) / 50. The wheel term goes through the
// double nearest 25.4 (a shade below it) and the scale through the extended value nearest
// 0.0001, each step rounded to the 64-bit significand; for negative widths the terms nearly
// cancel and that shortfall of 25.4 shows in the last digits.
double outerDiameter(std::int32_t width, std::int32_t aspect, std::int32_t wheel) {
    // Exact: |width × aspect × 200| < 2^46, well inside the 64-bit significand.
    const std::int64_t p = std::int64_t{width} * aspect * 200;
    const std::int64_t q = std::int64_t{wheel} * 100;
    Extended t = Extended(q) * 25.4;
    t = t * 100;
    Extended s = Extended(p) + t;
    s = s * numtext::tenThousandth;
    return numtext::toDouble(s);
}

// Writes the outer diameter of one tyre when its width is given; the list entries are read
// only then.
void writeDiameter(FieldSet& fields, Field widthEdit, Field aspectList, Field wheelList,
                   Field output) {
    const std::string widthText = fields.text(widthEdit);
    if (widthText.empty()) {
        return;
    }
    const std::int32_t width = numtext::readInteger(widthText);
    const std::int32_t aspect = numtext::readInteger(fields.selectedItem(aspectList));
    const std::int32_t wheel = numtext::readInteger(fields.selectedItem(wheelList));
    fields.write(output, numtext::writeReal(outerDiameter(width, aspect, wheel)));
}

// Writes a number, then cuts the text that the output now holds after `decimals` places.
void writeCut(FieldSet& fields, Field output, double value, int decimals) {
    fields.write(output, numtext::writeReal(value));
    fields.write(output, numtext::cutDigits(fields.text(output), decimals));
}

// What the car really does behind a meter reading, shown to one decimal. Adding 0.05 before
// the cut rounds half up to tenths.
void writeActualValue(FieldSet& fields, Field reading, Field output, float ratio) {
    double value = numtext::textProduct(fields.text(reading), ratio);
    value = numtext::toDouble(Extended(value) + 0.05);
    writeCut(fields, output, value, 1);
}

// Fuel economy from the actual distance as just written and cut, in km/L. Cut to two decimals
// without a rounding term.
void writeFuelEconomy(FieldSet& fields) {
    const float distance = numtext::toSingle(numtext::readReal(fields.text(Field::actualDistance)));
    const float litres = numtext::toSingle(numtext::readReal(fields.text(Field::litres)));
    writeCut(fields, Field::fuelEconomy, numtext::toDouble(numtext::divide(distance, litres)), 2);
}

// "約 0.41%　小さいです": the percentage by which the comparison tyre differs, rounded half up
// to hundredths by adding 0.005 percentage points before the cut.
void writeSizeMessage(FieldSet& fields, float ratio) {
    Extended x;
    const char* wording;
    Colour colour;
    if (ratio >= 1.0f) {
        x = Extended(ratio) - 1;
        wording = "%　大きいです";
        colour = Colour::clBlue;
    } else {
        x = 1 - Extended(ratio);
        wording = "%　小さいです";
        colour = Colour::clRed;
    }
    x = x + 0.00005; // the double nearest 0.00005
    x = x * 100;
    const float percentage = numtext::toSingle(x);
    fields.write(Field::sizeMessage, numtext::writeReal(percentage));
    const std::string digits = numtext::cutDigits(fields.text(Field::sizeMessage), 2);
    fields.write(Field::sizeMessage, "約 " + digits + wording);
    fields.setMessageColour(colour);
}

} // namespace

void Recalculate(FieldSet& fields) {
    fields.clear(Field::standardDiameter);
    fields.clear(Field::comparisonDiameter);
    fields.clear(Field::actualSpeed);
    fields.clear(Field::actualDistance);
    fields.clear(Field::fuelEconomy);
    writeDiameter(fields, Field::standardWidth, Field::standardAspectRatio,
                  Field::standardWheelSize, Field::standardDiameter);
    writeDiameter(fields, Field::comparisonWidth, Field::comparisonAspectRatio,
                  Field::comparisonWheelSize, Field::comparisonDiameter);
    UpdateComparison(fields);
}

void UpdateComparison(FieldSet& fields) {
    if (fields.text(Field::standardDiameter).empty() ||
        fields.text(Field::comparisonDiameter).empty()) {
        return;
    }
    const float standard =
        numtext::toSingle(numtext::readReal(fields.text(Field::standardDiameter)));
    const float comparison =
        numtext::toSingle(numtext::readReal(fields.text(Field::comparisonDiameter)));
    const float ratio = numtext::toSingle(numtext::divide(comparison, standard));

    if (!fields.text(Field::speedometer).empty()) {
        writeActualValue(fields, Field::speedometer, Field::actualSpeed, ratio);
    }
    if (!fields.text(Field::tripMeter).empty()) {
        writeActualValue(fields, Field::tripMeter, Field::actualDistance, ratio);
        if (!fields.text(Field::litres).empty()) {
            writeFuelEconomy(fields);
        }
    }

    writeSizeMessage(fields, ratio);

    // Two tyres of the same size: the meters are right, so the readings stand as typed. The
    // fuel economy keeps the value computed from the corrected distance.
    if (standard == comparison) {
        fields.write(Field::sizeMessage, "同じです");
        fields.setMessageColour(Colour::clBlack);
        fields.write(Field::actualSpeed, fields.text(Field::speedometer));
        fields.write(Field::actualDistance, fields.text(Field::tripMeter));
    }
}

} // namespace tavrino::calc
