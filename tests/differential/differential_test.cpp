// The production number texts and arithmetic against the exact model, on seeded random inputs
// that favour the hard places: halfway cases, subnormals and the overflow thresholds.
#include "calc/field_set.h"
#include "calc/list_items.h"
#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "exact/exact_value.h"
#include "exact/model.h"
#include "numtext/arithmetic.h"
#include "numtext/decimal_separator.h"
#include "numtext/digit_cut.h"
#include "numtext/errors.h"
#include "numtext/extended_constants.h"
#include "numtext/real_text.h"
#include "numtext/real_writing.h"
#include "numtext/text_product.h"
#include "tests/support/field_texts.h"
#include "tests/support/separator_scope.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tavrino::differential {
namespace {

namespace calc = tavrino::calc;
namespace exact = tavrino::exact;
namespace numtext = tavrino::numtext;
using exact::BigUnsigned;
using exact::ExactValue;
using tavrino::testing::SeparatorScope;

std::string hex(double value) {
    std::ostringstream out;
    out << std::hexfloat << value;
    return out.str();
}

std::string hex(numtext::Extended value) {
    std::ostringstream out;
    out << std::hex << "0x" << value.signAndExponent() << ":0x" << value.significand();
    return out.str();
}

ExactValue exactOf(double value) {
    return ExactValue::of(value);
}

ExactValue exactOf(float value) {
    return ExactValue::of(value);
}

ExactValue exactOf(numtext::Extended value) {
    return ExactValue::ofExtended(value.signAndExponent(), value.significand());
}

numtext::Extended extendedOf(const ExactValue& value) {
    const auto [signAndExponent, significand] = value.toExtended();
    return numtext::Extended::fromBits(signAndExponent, significand);
}

// What a production call gave: a value, or an error kind with its message.
template <typename T> struct Outcome {
    std::optional<T> value;
    std::string error;
};

template <typename T> Outcome<T> production(const std::function<T()>& call) {
    Outcome<T> outcome;
    try {
        outcome.value = call();
    } catch (const numtext::Exception& error) {
        outcome.error = std::string(error.className()) + ": " + error.message();
    }
    return outcome;
}

Outcome<ExactValue> modelled(const std::function<ExactValue()>& call) {
    Outcome<ExactValue> outcome;
    try {
        outcome.value = call();
    } catch (const exact::Failure& failure) {
        outcome.error = failure.kind + ": " + failure.message;
    }
    return outcome;
}

template <typename T>
void expectSame(const Outcome<T>& actual, const Outcome<ExactValue>& expected) {
    ASSERT_EQ(actual.error, expected.error);
    if (!expected.value)
        return;
    ASSERT_TRUE(actual.value.has_value());
    EXPECT_TRUE(identical(exactOf(*actual.value), *expected.value))
        << "production " << hex(*actual.value) << ", model " << expected.value->describe();
}

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    std::int64_t between(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
    }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }
    std::uint64_t bits() { return engine_(); }

    std::string digits(std::int64_t count) {
        std::string text;
        for (std::int64_t i = 0; i < count; ++i)
            text += static_cast<char>('0' + between(0, 9));
        return text;
    }

    template <typename T> const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(
            between(0, static_cast<std::int64_t>(items.size()) - 1))];
    }

private:
    std::mt19937_64 engine_;
};

// A real number text in any accepted form, or close to one: blanks, signs, a separator
// anywhere in the digits, exponents near the limits of the extended and double ranges.
std::string realText(Random& random, char separator) {
    std::string text;
    if (random.chance(0.1))
        text += "  ";
    if (random.chance(0.3))
        text += random.chance(0.5) ? "-" : "+";
    std::string digits =
        random.digits(random.between(0, 1) == 0 ? random.between(1, 19) : random.between(1, 45));
    if (random.chance(0.2))
        digits = std::string(static_cast<std::size_t>(random.between(1, 6)), '0') + digits;
    if (random.chance(0.6))
        digits.insert(
            static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(digits.size()))),
            1, separator);
    text += digits;
    if (random.chance(0.7)) {
        static const std::vector<std::pair<std::int64_t, std::int64_t>> ranges = {
            {-30, 30},  {-400, 400},  {-5200, 5000}, {4890, 4945}, {-4990, -4920},
            {300, 312}, {-330, -300}, {-60, 60},     {495, 505},   {-5140, -5100}};
        const auto& [low, high] = random.pick(ranges);
        const std::int64_t exponent = random.between(low, high);
        text += random.chance(0.5) ? "E" : "e";
        if (exponent < 0)
            text += "-";
        else if (random.chance(0.2))
            text += "+";
        if (random.chance(0.1))
            text += "00";
        text += std::to_string(exponent < 0 ? -exponent : exponent);
    }
    if (random.chance(0.1))
        text += " ";
    if (random.chance(0.03))
        text.insert(
            static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(text.size()))), 1,
            random.pick(std::vector<char>{'x', ' ', '.', ',', '-', 'E'}));
    return text;
}

// A decimal text of the value halfway between two neighbouring values of a format with the
// given precision: exact when it has at most `maxDigits` digits, else its first `maxDigits`
// digits, and sometimes one unit of the last digit away.
std::string halfwayText(Random& random, int precision, std::int64_t lowExponent,
                        std::int64_t highExponent, std::size_t maxDigits) {
    const std::uint64_t top = std::uint64_t{1} << (precision - 2);
    const std::uint64_t m = top | (random.bits() & (top - 1));
    const BigUnsigned halfway = BigUnsigned(m).shiftedLeft(1) + BigUnsigned(1);
    const std::int64_t exponent = random.between(lowExponent, highExponent);
    std::string digits;
    std::int64_t scale = 0; // value = digits * 10^scale
    if (exponent >= 0) {
        digits = halfway.shiftedLeft(exponent).toDecimal();
    } else {
        digits =
            (halfway * BigUnsigned::powerOf(5, static_cast<std::uint64_t>(-exponent))).toDecimal();
        scale = exponent;
    }
    if (digits.size() > maxDigits) {
        scale += static_cast<std::int64_t>(digits.size() - maxDigits);
        digits.resize(maxDigits);
    }
    if (random.chance(0.3) && digits.back() != '0' && digits.back() != '9')
        digits.back() = static_cast<char>(digits.back() + (random.chance(0.5) ? 1 : -1));
    return digits + "E" + std::to_string(scale);
}

constexpr int realTextCases = 30000;

TEST(ExactModel, ConstantsAreTheNearestValuesOfTheirFormats) {
    EXPECT_TRUE(identical(exact::doubleNear25point4(), ExactValue::of(25.4)));
    EXPECT_TRUE(identical(exact::extendedNear0point0001(), exactOf(numtext::tenThousandth)));
    EXPECT_TRUE(identical(exact::doubleNear0point05(), ExactValue::of(0.05)));
    EXPECT_TRUE(identical(exact::doubleNear0point00005(), ExactValue::of(0.00005)));
}

TEST(ExactModel, ReproducesKnownDiametersAndTexts) {
    struct Case {
        std::int32_t width, aspect, wheel;
        const char* text;
    };
    for (const Case& c :
         {Case{195, 65, 15, "634.5"}, Case{-524, 30, 12, "-9.60000000000002"},
          Case{-254, 50, 10, "-1.4210854715202E-14"}, Case{2147483647, 100, 30, "4294968056"},
          Case{-2147483648, 100, 10, "-4294967042"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(exact::writeReal(exact::outerDiameter(c.width, c.aspect, c.wheel), '.'), c.text);
    }
    EXPECT_EQ(exact::writeReal(ExactValue::of(123456789012344.5), '.'), "123456789012345");
    EXPECT_EQ(exact::writeReal(ExactValue::of(0.00009999999999999999), '.'), "0.0001");
    EXPECT_EQ(exact::writeReal(ExactValue::of(static_cast<double>(0.1f)), '.'),
              "0.100000001490116");
}

TEST(Differential, RealTextReading) {
    Random random(20261215);
    for (int i = 0; i < realTextCases; ++i) {
        const char separator = random.chance(0.9) ? '.' : ',';
        std::string text;
        switch (random.between(0, 5)) {
        case 0: // near extended halfway cases over the whole range, subnormals included
            text = halfwayText(random, 65, -2000, 2000,
                               static_cast<std::size_t>(random.between(20, 40)));
            break;
        case 1: // exact extended halfway cases
            text = halfwayText(random, 65, -80, 80, 200);
            break;
        default:
            text = realText(random, separator);
        }
        SCOPED_TRACE("text '" + text + "' separator '" + separator + "'");
        SeparatorScope scope(separator);
        const auto expected = exact::readReal(text, separator);
        const Outcome<numtext::Extended> actual =
            production<numtext::Extended>([&] { return numtext::readReal(text); });
        if (!expected) {
            ASSERT_EQ(actual.error, "EConvertError: '" + text + "' は浮動小数点数ではありません");
            continue;
        }
        expectSame(actual, Outcome<ExactValue>{expected, ""});
        if (HasFailure())
            return;
    }
}

TEST(Differential, RealTextWritingAndDigitCut) {
    Random random(7);
    for (int i = 0; i < 30000; ++i) {
        double value = 0;
        switch (random.between(0, 4)) {
        case 4: // everyday magnitudes, about 1E-24 to 1E19
            value = std::ldexp(static_cast<double>(random.bits() >> 11),
                               static_cast<int>(random.between(-132, 10)));
            break;
        case 0: // any finite double
            do {
                value = std::bit_cast<double>(random.bits());
            } while (!std::isfinite(value));
            break;
        case 1: // a 16th digit of exactly 5
            value = static_cast<double>(random.between(100000000000000, 999999999999999)) + 0.5;
            value /= static_cast<double>(std::int64_t{1} << random.between(0, 40));
            break;
        case 2: // decimal-looking values around the notation limits
            value = static_cast<double>(random.between(1, 99999)) *
                    std::pow(10.0, static_cast<double>(random.between(-12, 18)));
            break;
        default: // a single widened, as the percentage is written
            value = static_cast<double>(
                std::bit_cast<float>(static_cast<std::uint32_t>(random.bits())));
            if (!std::isfinite(value))
                value = 0x1.fffffep127;
        }
        if (random.chance(0.5))
            value = -value;
        const char separator = random.chance(0.9) ? '.' : ',';
        SeparatorScope scope(separator);
        const std::string expected = exact::writeReal(ExactValue::of(value), separator);
        SCOPED_TRACE("value " + hex(value));
        ASSERT_EQ(numtext::writeReal(value), expected);
        for (const int decimals : {1, 2})
            ASSERT_EQ(numtext::cutDigits(expected, decimals), exact::cutDigits(expected, decimals));
    }
}

// An extended value near the places where storing into single or double is delicate.
ExactValue delicateExtended(Random& random) {
    ExactValue value;
    value.negative = random.chance(0.5);
    std::uint64_t m = random.bits() | (std::uint64_t{1} << 63);
    switch (random.between(0, 3)) {
    case 0: // ties and near-ties at the double and single rounding positions
        m = (m & ~std::uint64_t{0x7FF}) | (random.chance(0.5) ? 0x400 : 0x3FF);
        if (random.chance(0.3))
            m = (m & ~std::uint64_t{0xFFFFFFFFFF}) | 0x8000000000;
        break;
    case 1: // all ones: rounds up across a power of two
        m = ~std::uint64_t{0} << random.between(0, 12);
        break;
    default:
        break;
    }
    value.mantissa = BigUnsigned(m);
    static const std::vector<std::pair<std::int64_t, std::int64_t>> ranges = {
        {127 - 63 - 1, 127 - 63 + 1},     // single overflow threshold
        {1023 - 63 - 1, 1023 - 63 + 1},   // double overflow threshold
        {-150 - 63 - 2, -126 - 63 + 1},   // single subnormals and zero
        {-1075 - 63 - 2, -1022 - 63 + 1}, // double subnormals and zero
        {-100, 100}};
    const auto& [low, high] = random.pick(ranges);
    value.exponent = random.between(low, high);
    return value;
}

TEST(Differential, StoresIntoSingleAndDouble) {
    Random random(42);
    for (int i = 0; i < 30000; ++i) {
        const ExactValue value = delicateExtended(random);
        const numtext::Extended extended = extendedOf(value);
        SCOPED_TRACE("value " + hex(extended));
        expectSame(production<float>([&] { return numtext::toSingle(extended); }),
                   modelled([&] { return exact::toSingle(value); }));
        expectSame(production<double>([&] { return numtext::toDouble(extended); }),
                   modelled([&] { return exact::toDouble(value); }));
        if (HasFailure())
            return;
    }
}

TEST(Differential, DivisionOfSingles) {
    Random random(3);
    for (int i = 0; i < 30000; ++i) {
        auto single = [&] {
            if (random.chance(0.05))
                return random.chance(0.5) ? 0.0f : -0.0f;
            float value = 0;
            do {
                value = std::bit_cast<float>(static_cast<std::uint32_t>(random.bits()));
            } while (!std::isfinite(value));
            return value;
        };
        const float dividend = single();
        const float divisor = single();
        SCOPED_TRACE(hex(dividend) + " / " + hex(divisor));
        expectSame(
            production<numtext::Extended>([&] { return numtext::divide(dividend, divisor); }),
            modelled(
                [&] { return exact::divide(ExactValue::of(dividend), ExactValue::of(divisor)); }));
        if (HasFailure())
            return;
    }
}

std::string meterText(Random& random, char separator) {
    switch (random.between(0, 7)) {
    case 0:
        return std::to_string(random.between(-1000, 300000));
    case 1:
        // double halfway cases, subnormals included
        return halfwayText(random, 54, -1130, 1030, random.chance(0.2) ? 800 : 30);
    case 2:
        return random.pick(std::vector<std::string>{"abc",
                                                    " ",
                                                    "",
                                                    "1E400",
                                                    "-1E400",
                                                    "1E5000",
                                                    "1E99999999999",
                                                    "1E-99999999999",
                                                    "1.7976931348623157E308",
                                                    "1.7976931348623158E308",
                                                    "1.797693134862315807E308",
                                                    "1.7976931348623159E308",
                                                    "1.7E308",
                                                    "4.9E-324",
                                                    "2.4703282292062327E-324",
                                                    "2.4703282292062328E-324",
                                                    "1E39",
                                                    "9007199254740993",
                                                    "0x10",
                                                    "1,5",
                                                    "1.5"});
    case 3: {
        std::string text = random.digits(random.between(1, 6));
        text += separator;
        text += random.digits(random.between(0, 4));
        return text;
    }
    default:
        return realText(random, separator);
    }
}

float ratioLike(Random& random) {
    if (random.chance(0.1)) {
        float value = 0;
        do {
            value = std::bit_cast<float>(static_cast<std::uint32_t>(random.bits()));
        } while (!std::isfinite(value));
        return value;
    }
    if (random.chance(0.1))
        return 1.0f;
    return static_cast<float>(random.between(300000, 3500000)) / 1000000.0f;
}

TEST(Differential, TextProduct) {
    Random random(1234);
    for (int i = 0; i < realTextCases; ++i) {
        const char separator = random.chance(0.9) ? '.' : ',';
        const std::string text = meterText(random, separator);
        const float factor = ratioLike(random);
        SCOPED_TRACE("text '" + text + "' factor " + hex(factor) + " separator '" + separator +
                     "'");
        SeparatorScope scope(separator);
        expectSame(
            production<double>([&] { return numtext::textProduct(text, factor); }),
            modelled([&] { return exact::textProduct(text, ExactValue::of(factor), separator); }));
        if (HasFailure())
            return;
    }
}

// The production field set, recording each change as the model does.
class RecordingFieldSet : public calc::MemoryFieldSet {
public:
    void write(calc::Field output, std::string_view text) override {
        steps.push_back("write " + std::string(calc::fieldName(output)) + " " + std::string(text));
        MemoryFieldSet::write(output, text);
    }
    void clear(calc::Field output) override {
        steps.push_back("clear " + std::string(calc::fieldName(output)));
        MemoryFieldSet::clear(output);
    }
    void setMessageColour(calc::Colour colour) override {
        steps.push_back("colour " + std::string(calc::colourName(colour)));
        MemoryFieldSet::setMessageColour(colour);
    }

    std::vector<std::string> steps;
};

std::string widthText(Random& random) {
    switch (random.between(0, 5)) {
    case 0:
        return std::to_string(random.between(-700, 0)); // diameters near zero
    case 1:
        return std::to_string(random.between(INT32_MIN, INT32_MAX));
    case 2:
        return random.pick(std::vector<std::string>{"", "abc", " ", "195.5", "$AF", "100000000",
                                                    "100000001", "-508", "-254", "-524"});
    default:
        return std::to_string(random.between(100, 400));
    }
}

std::string litresText(Random& random, char separator) {
    switch (random.between(0, 4)) {
    case 0:
        return random.pick(std::vector<std::string>{
            "", "0", "1e-46", "1e-40", "4e38", "3.4028235e38", "3.40282356e38", "3.4028235677e38",
            "3.4028235678e38", "7.0064923216240854e-46", "7.0064923216240862e-46", "1,5", "abc"});
    case 1:
        return meterText(random, separator);
    default:
        return std::to_string(random.between(1, 80)) +
               (random.chance(0.5) ? "" : std::string(1, separator) + "5");
    }
}

TEST(Differential, RecalculationPass) {
    Random random(99);
    const std::vector<std::string> aspects(calc::aspectRatioItems.begin(),
                                           calc::aspectRatioItems.end());
    const std::vector<std::string> wheels(calc::wheelSizeItems.begin(), calc::wheelSizeItems.end());
    for (int i = 0; i < 6000; ++i) {
        const char separator = random.chance(0.9) ? '.' : ',';
        std::map<std::string, std::string> inputs;
        inputs["Edit1"] = widthText(random);
        inputs["ComboBox1"] = random.pick(aspects);
        inputs["ComboBox3"] = random.pick(wheels);
        const bool sameTyre = random.chance(0.25);
        inputs["Edit2"] = sameTyre ? inputs["Edit1"] : widthText(random);
        inputs["ComboBox2"] = sameTyre ? inputs["ComboBox1"] : random.pick(aspects);
        inputs["ComboBox4"] = sameTyre ? inputs["ComboBox3"] : random.pick(wheels);
        inputs["Edit8"] = random.chance(0.3) ? "" : meterText(random, separator);
        inputs["Edit13"] = random.chance(0.3) ? "" : meterText(random, separator);
        inputs["Edit5"] = random.chance(0.3) ? "" : litresText(random, separator);

        std::ostringstream trace;
        trace << "separator '" << separator << "'";
        for (const auto& [field, text] : inputs)
            trace << " " << field << " '" << text << "'";
        SCOPED_TRACE(trace.str());
        SeparatorScope scope(separator);

        RecordingFieldSet fields;
        tavrino::testing::FieldTexts texts;
        for (const auto& [name, text] : inputs)
            texts.emplace_back(*calc::fieldNamed(name), text);
        tavrino::testing::fill(fields, texts);
        std::string error;
        try {
            calc::Recalculate(fields);
        } catch (const numtext::Exception& e) {
            error = std::string(e.className()) + ": " + e.message();
        }

        std::map<std::string, std::string> modelFields = inputs;
        const exact::PassRecord expected = exact::recalculate(modelFields, separator);
        ASSERT_EQ(fields.steps, expected.steps);
        ASSERT_EQ(error, expected.failure
                             ? expected.failure->kind + ": " + expected.failure->message
                             : "");
    }
}

} // namespace
} // namespace tavrino::differential
