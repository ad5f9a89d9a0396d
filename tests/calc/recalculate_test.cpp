#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "numtext/errors.h"
#include "tests/support/field_texts.h"
#include "tests/support/separator_scope.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tavrino::calc {
namespace {

using Texts = testing::FieldTexts;
using testing::SeparatorScope;

// What an earlier pass left in the size message; a pass that does not reach the message keeps it.
const std::string previousMessage = "約 9.99%　大きいです";
constexpr Colour previousColour = Colour::clBlue;

// "195/65/15" and "205/55/16" as the two tyres; an empty side leaves its width empty.
Texts tyres(std::string_view standard, std::string_view comparison, Texts readings = {}) {
    auto split = [](std::string_view tyre) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t slash; (slash = tyre.find('/', start)) != std::string_view::npos;) {
            parts.emplace_back(tyre.substr(start, slash - start));
            start = slash + 1;
        }
        parts.emplace_back(tyre.substr(start));
        return parts;
    };
    Texts texts;
    const auto add = [&](std::string_view tyre, Field width, Field aspect, Field wheel) {
        if (tyre.empty()) {
            return;
        }
        const auto parts = split(tyre);
        texts.emplace_back(width, parts.at(0));
        if (parts.size() == 3) {
            texts.emplace_back(aspect, parts[1]);
            texts.emplace_back(wheel, parts[2]);
        }
    };
    add(standard, Field::standardWidth, Field::standardAspectRatio, Field::standardWheelSize);
    add(comparison, Field::comparisonWidth, Field::comparisonAspectRatio,
        Field::comparisonWheelSize);
    texts.insert(texts.end(), readings.begin(), readings.end());
    return texts;
}

MemoryFieldSet fieldsWith(const Texts& texts) {
    MemoryFieldSet fields;
    testing::fill(fields, texts);
    return fields;
}

struct PassCase {
    const char* name;
    Texts inputs;
    Texts expected;                 // outputs not listed are expected empty, sizeMessage unchanged
    Colour colour = previousColour; // sizeMessage's colour afterwards
    const char* error = nullptr;    // class name of the error that ends the pass
    const char* message = nullptr;
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class RecalculateTest : public ::testing::TestWithParam<PassCase> {
protected:
    SeparatorScope point_{'.'};
};

TEST_P(RecalculateTest, WritesOutputsInOrderAndStopsAtTheFirstError) {
    const PassCase& c = GetParam();
    MemoryFieldSet fields = fieldsWith(c.inputs);
    fields.set(Field::sizeMessage, previousMessage);
    fields.setMessageColour(previousColour);

    std::string errorClass, errorMessage;
    try {
        Recalculate(fields);
    } catch (const numtext::Exception& e) {
        errorClass = e.className();
        errorMessage = e.message();
    }

    EXPECT_EQ(errorClass, c.error ? c.error : "");
    if (c.message) {
        EXPECT_EQ(errorMessage, c.message);
    }
    for (Field output : outputFields) {
        std::string expected = output == Field::sizeMessage ? previousMessage : "";
        for (const auto& [field, text] : c.expected) {
            if (field == output) {
                expected = text;
            }
        }
        EXPECT_EQ(fields.text(output), expected) << fieldName(output);
    }
    EXPECT_EQ(colourName(fields.messageColour()), colourName(c.colour));
}

using enum Field;

// Outer diameters and the guards of the pass.
INSTANTIATE_TEST_SUITE_P(
    Diameters, RecalculateTest,
    ::testing::Values(
        PassCase{"standard_only", tyres("195/65/15", ""), {{standardDiameter, "634.5"}}},
        PassCase{"comparison_only", tyres("", "205/55/16"), {{comparisonDiameter, "631.9"}}},
        PassCase{"start_entries",
                 tyres("175", "0"),
                 {{standardDiameter, "635.6"},
                  {comparisonDiameter, "355.6"},
                  {sizeMessage, "約 44.05%　小さいです"}},
                 Colour::clRed},
        PassCase{"negative_width_shows_the_shortfall_of_25_4",
                 tyres("-524/30/12", ""),
                 {{standardDiameter, "-9.60000000000002"}}},
        PassCase{"cancelling_terms_never_give_zero",
                 tyres("-254/50/10", ""),
                 {{standardDiameter, "-1.4210854715202E-14"}}},
        PassCase{"widest_widths_are_exact",
                 tyres("2147483647/100/30", "-2147483648/100/10"),
                 {{standardDiameter, "4294968056"},
                  {comparisonDiameter, "-4294967042"},
                  {sizeMessage, "約 200.00%　小さいです"}},
                 Colour::clRed},
        PassCase{"hexadecimal_and_blank_led_widths",
                 tyres("$C3/65/15", " 107375/100/10"),
                 {{standardDiameter, "634.5"},
                  {comparisonDiameter, "215004"},
                  {sizeMessage, "約 33785.58%　大きいです"}},
                 Colour::clBlue},
        PassCase{"diameters_equal_as_singles",
                 tyres("100000000/100/10", "100000001/100/10"),
                 {{standardDiameter, "200000254"},
                  {comparisonDiameter, "200000256"},
                  {sizeMessage, "同じです"}},
                 Colour::clBlack},
        PassCase{"bad_standard_width_empties_everything",
                 tyres("abc/65/15", "205/55/16", {{speedometer, "100"}}),
                 {},
                 previousColour,
                 "EConvertError",
                 "'abc' は整数ではありません"},
        PassCase{"blank_width_is_given_and_rejected",
                 tyres(" ", "205/55/16"),
                 {},
                 previousColour,
                 "EConvertError",
                 "' ' は整数ではありません"},
        PassCase{"bad_comparison_width_keeps_the_standard_diameter",
                 tyres("195/65/15", "１７５"),
                 {{standardDiameter, "634.5"}},
                 previousColour,
                 "EConvertError",
                 "'１７５' は整数ではありません"},
        PassCase{
            "readings_need_both_diameters",
            tyres("", "205/55/16", {{speedometer, "100"}, {tripMeter, "1000"}, {litres, "40"}}),
            {{comparisonDiameter, "631.9"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The size message: rounded half up to hundredths through single-precision values.
INSTANTIATE_TEST_SUITE_P(
    SizeMessage, RecalculateTest,
    ::testing::Values(
        PassCase{"smaller",
                 tyres("195/65/15", "205/55/16"),
                 {{standardDiameter, "634.5"},
                  {comparisonDiameter, "631.9"},
                  {sizeMessage, "約 0.41%　小さいです"}},
                 Colour::clRed},
        PassCase{"larger",
                 tyres("205/55/16", "195/65/15"),
                 {{standardDiameter, "631.9"},
                  {comparisonDiameter, "634.5"},
                  {sizeMessage, "約 0.41%　大きいです"}},
                 Colour::clBlue},
        PassCase{"smaller_by_6_21",
                 tyres("175/80/14", "185/65/14"),
                 {{standardDiameter, "635.6"},
                  {comparisonDiameter, "596.1"},
                  {sizeMessage, "約 6.21%　小さいです"}},
                 Colour::clRed},
        PassCase{"larger_by_6_44",
                 tyres("185/65/14", "195/65/15"),
                 {{standardDiameter, "596.1"},
                  {comparisonDiameter, "634.5"},
                  {sizeMessage, "約 6.44%　大きいです"}},
                 Colour::clBlue},
        PassCase{"nearly_equal_is_not_the_same",
                 tyres("155/45/14", "147/82/10"),
                 {{standardDiameter, "495.1"},
                  {comparisonDiameter, "495.08"},
                  {sizeMessage, "約 0.00%　小さいです"}},
                 Colour::clRed},
        PassCase{"single_percentage_falls_below_the_half",
                 tyres("195/50/15", "235/50/13"),
                 {{standardDiameter, "576"},
                  {comparisonDiameter, "565.2"},
                  {sizeMessage, "約 1.87%　小さいです"}},
                 Colour::clRed},
        PassCase{"rounds_half_up",
                 tyres("375/35/12", "180/65/20"),
                 {{standardDiameter, "567.3"},
                  {comparisonDiameter, "742"},
                  {sizeMessage, "約 30.80%　大きいです"}},
                 Colour::clBlue},
        PassCase{"negative_comparison_width",
                 tyres("195/65/15", "-195/65/15"),
                 {{standardDiameter, "634.5"},
                  {comparisonDiameter, "127.5"},
                  {sizeMessage, "約 79.91%　小さいです"}},
                 Colour::clRed},
        PassCase{"same_size_copies_the_readings",
                 tyres("195/65/15", "195/65/15", {{speedometer, "100"}, {tripMeter, "1000"}}),
                 {{standardDiameter, "634.5"},
                  {comparisonDiameter, "634.5"},
                  {actualSpeed, "100"},
                  {actualDistance, "1000"},
                  {sizeMessage, "同じです"}},
                 Colour::clBlack},
        PassCase{
            "bad_trip_meter_keeps_the_previous_message",
            tyres("195/65/15", "205/55/16", {{speedometer, "100"}, {tripMeter, "abc"}}),
            {{standardDiameter, "634.5"}, {comparisonDiameter, "631.9"}, {actualSpeed, "99.6"}},
            previousColour,
            "EVariantTypeCastError",
            "String型から Double 型へのバリアント型変換はできません"}),
    [](const auto& info) { return std::string(info.param.name); });

Texts usual(Texts readings) {
    return tyres("195/65/15", "205/55/16", std::move(readings));
}
const Texts usualOutputs = {{standardDiameter, "634.5"},
                            {comparisonDiameter, "631.9"},
                            {sizeMessage, "約 0.41%　小さいです"}};
Texts usualWith(Texts more) {
    Texts all = usualOutputs;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// Meter correction and fuel economy on 195/65/15 against 205/55/16 (ratio 0.99590229988...).
INSTANTIATE_TEST_SUITE_P(
    Meters, RecalculateTest,
    ::testing::Values(
        PassCase{
            "full_comparison", usual({{speedometer, "100"}, {tripMeter, "1000"}, {litres, "40"}}),
            usualWith({{actualSpeed, "99.6"}, {actualDistance, "995.9"}, {fuelEconomy, "24.89"}}),
            Colour::clRed},
        PassCase{"speed_60", usual({{speedometer, "60"}}), usualWith({{actualSpeed, "59.8"}}),
                 Colour::clRed},
        PassCase{"negative_speed", usual({{speedometer, "-50"}}),
                 usualWith({{actualSpeed, "-49.7"}}), Colour::clRed},
        PassCase{"blank_led_reading", usual({{speedometer, " 100 "}}),
                 usualWith({{actualSpeed, "99.6"}}), Colour::clRed},
        PassCase{"economy_with_one_decimal", usual({{tripMeter, "500"}, {litres, "30"}}),
                 usualWith({{actualDistance, "498.0"}, {fuelEconomy, "16.6"}}), Colour::clRed},
        PassCase{"zero_distance", usual({{tripMeter, "0"}, {litres, "40"}}),
                 usualWith({{actualDistance, "0.0"}, {fuelEconomy, "0"}}), Colour::clRed},
        PassCase{"litres_without_trip_meter", usual({{litres, "40"}}), usualOutputs, Colour::clRed},
        PassCase{"trip_meter_without_litres", usual({{tripMeter, "1000"}}),
                 usualWith({{actualDistance, "995.9"}}), Colour::clRed},
        PassCase{"swapped_tyres",
                 tyres("205/55/16", "195/65/15",
                       {{speedometer, "60"}, {tripMeter, "250"}, {litres, "20"}}),
                 {{standardDiameter, "631.9"},
                  {comparisonDiameter, "634.5"},
                  {sizeMessage, "約 0.41%　大きいです"},
                  {actualSpeed, "60.2"},
                  {actualDistance, "251.0"},
                  {fuelEconomy, "12.55"}},
                 Colour::clBlue},
        PassCase{"same_size_economy_uses_the_corrected_distance",
                 tyres("195/65/15", "195/65/15", {{tripMeter, "123.45"}, {litres, "10"}}),
                 {{standardDiameter, "634.5"},
                  {comparisonDiameter, "634.5"},
                  {sizeMessage, "同じです"},
                  {actualDistance, "123.45"},
                  {fuelEconomy, "12.35"}},
                 Colour::clBlack},
        PassCase{"same_size_whole_economy",
                 tyres("195/65/15", "195/65/15", {{tripMeter, "4000"}, {litres, "40"}}),
                 {{standardDiameter, "634.5"},
                  {comparisonDiameter, "634.5"},
                  {sizeMessage, "同じです"},
                  {actualDistance, "4000"},
                  {fuelEconomy, "100"}},
                 Colour::clBlack},
        PassCase{"subnormal_litres_divide", usual({{tripMeter, "0"}, {litres, "1e-40"}}),
                 usualWith({{actualDistance, "0.0"}, {fuelEconomy, "0"}}), Colour::clRed},
        PassCase{"litres_just_below_the_single_threshold",
                 usual({{tripMeter, "1000"}, {litres, "3.4028235e38"}}),
                 usualWith({{actualDistance, "995.9"}, {fuelEconomy, "2.92E-36"}}), Colour::clRed}),
    [](const auto& info) { return std::string(info.param.name); });

// Errors of the meter correction and the fuel economy: earlier outputs stay, later ones stay
// empty, and the size message is not reached.
INSTANTIATE_TEST_SUITE_P(
    MeterErrors, RecalculateTest,
    ::testing::Values(
        PassCase{"speed_not_a_number",
                 usual({{speedometer, "abc"}, {tripMeter, "1000"}, {litres, "40"}}),
                 {{standardDiameter, "634.5"}, {comparisonDiameter, "631.9"}},
                 previousColour,
                 "EVariantTypeCastError",
                 "String型から Double 型へのバリアント型変換はできません"},
        PassCase{"speed_beyond_double_read_as_extended",
                 usual({{speedometer, "1E400"}}),
                 {{standardDiameter, "634.5"}, {comparisonDiameter, "631.9"}},
                 previousColour,
                 "EOverflow",
                 "浮動小数点数のオーバーフロー"},
        PassCase{"speed_beyond_every_reading",
                 usual({{speedometer, "1E5000"}}),
                 {{standardDiameter, "634.5"}, {comparisonDiameter, "631.9"}},
                 previousColour,
                 "EVariantOverflowError",
                 "String 型から Double 型へのバリアント型変換でのオーバーフローエラー"},
        PassCase{"product_overflows",
                 tyres("185/65/14", "195/65/15", {{speedometer, "1.7e308"}}),
                 {{standardDiameter, "596.1"}, {comparisonDiameter, "634.5"}},
                 previousColour,
                 "EOverflow"},
        PassCase{
            "trip_meter_fails_after_speed",
            usual({{speedometer, "100"}, {tripMeter, "1E5000"}, {litres, "40"}}),
            {{standardDiameter, "634.5"}, {comparisonDiameter, "631.9"}, {actualSpeed, "99.6"}},
            previousColour,
            "EVariantOverflowError"},
        PassCase{"litres_with_grouping",
                 usual({{speedometer, "100"}, {tripMeter, "1000"}, {litres, "1,5"}}),
                 {{standardDiameter, "634.5"},
                  {comparisonDiameter, "631.9"},
                  {actualSpeed, "99.6"},
                  {actualDistance, "995.9"}},
                 previousColour,
                 "EConvertError",
                 "'1,5' は浮動小数点数ではありません"},
        PassCase{
            "zero_litres",
            usual({{tripMeter, "1000"}, {litres, "0"}}),
            {{standardDiameter, "634.5"}, {comparisonDiameter, "631.9"}, {actualDistance, "995.9"}},
            previousColour,
            "EZeroDivide",
            "0 による浮動小数点数除算"},
        PassCase{
            "litres_that_round_to_zero",
            usual({{tripMeter, "1000"}, {litres, "1e-46"}}),
            {{standardDiameter, "634.5"}, {comparisonDiameter, "631.9"}, {actualDistance, "995.9"}},
            previousColour,
            "EZeroDivide"},
        PassCase{
            "zero_over_zero",
            usual({{tripMeter, "0"}, {litres, "0"}}),
            {{standardDiameter, "634.5"}, {comparisonDiameter, "631.9"}, {actualDistance, "0.0"}},
            previousColour,
            "EInvalidOp",
            "不正な浮動小数点数演算命令"},
        PassCase{
            "litres_beyond_single",
            usual({{tripMeter, "1000"}, {litres, "4e38"}}),
            {{standardDiameter, "634.5"}, {comparisonDiameter, "631.9"}, {actualDistance, "995.9"}},
            previousColour,
            "EOverflow"},
        PassCase{
            "distance_beyond_single",
            tyres("195/65/15", "195/65/15", {{tripMeter, "1E39"}, {litres, "40"}}),
            {{standardDiameter, "634.5"}, {comparisonDiameter, "634.5"}, {actualDistance, "1E39"}},
            previousColour,
            "EOverflow"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecalculateNearZeroDiameter, GivesAHugeButFiniteRatio) {
    // The standard diameter comes out a shade below zero, so the ratio is a huge negative
    // number and the percentage leaves fixed notation; the cut keeps its exponent.
    const SeparatorScope point('.');
    MemoryFieldSet fields = fieldsWith(tyres("-508/30/12", "195/65/15"));
    ASSERT_NO_THROW(Recalculate(fields));
    EXPECT_EQ(fields.text(Field::standardDiameter), "-1.70530256582424E-14");
    EXPECT_EQ(fields.text(Field::sizeMessage), "約 3.72E18%　小さいです");
    EXPECT_EQ(fields.messageColour(), Colour::clRed);
}

TEST(RecalculateDecimalSeparator, CommaReadsAndWritesButTheCutLooksForADot) {
    MemoryFieldSet fields =
        fieldsWith(usual({{speedometer, "100"}, {tripMeter, "1000"}, {litres, "40,0"}}));
    {
        const SeparatorScope comma(',');
        Recalculate(fields);
    }
    EXPECT_EQ(fields.text(Field::standardDiameter), "634,5");
    EXPECT_EQ(fields.text(Field::actualSpeed), "99,6402299880981");
    EXPECT_EQ(fields.text(Field::sizeMessage), "約 0,414770007133484%　小さいです");
}

} // namespace
} // namespace tavrino::calc
