#include "numtext/errors.h"
#include "numtext/real_writing.h"
#include "numtext/text_product.h"
#include "tests/support/numtext_checks.h"
#include "tests/support/separator_scope.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace tavrino::numtext {
namespace {

using testing::equalBits;
using testing::messageOf;
using testing::SeparatorScope;

// The single nearest to 1.0309278: exactly 1.03092777729034423828125.
constexpr float ratio = 0x1.07eae2p+0f;

TEST(TextProduct, MeterReadingsTimesTheRatio) {
    const SeparatorScope point('.');
    ASSERT_EQ(ratio, 1.0309278f);
    struct Case {
        std::string_view text;
        const char* written;
    };
    const Case cases[] = {
        {"100", "103.092777729034"},
        {"60", "61.8556666374207"},
        {" 42 ", "43.2989666461945"},
        {"0", "0"},
        {"-.", "0"},
        {"+1.5e2", "154.639166593552"},
    };
    for (const auto& [text, written] : cases) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(writeReal(textProduct(text, ratio)), written);
    }
}

TEST(TextProduct, RoundsTheProductToExtendedThenToDouble) {
    const SeparatorScope point('.');
    // The exact product lies so that rounding it straight to double would give ...0a3.
    EXPECT_TRUE(equalBits(0x1.d72f6f4bf70a4p+9, textProduct("997.67", 0x1.e39edep-1f)));
    EXPECT_TRUE(equalBits(0x1.3c38e98acccccp+7, textProduct("168.76", 0x1.dfb14ap-1f)));
}

TEST(TextProduct, TextsWithoutANumber) {
    const SeparatorScope point('.');
    for (const std::string_view text : {"abc", " ", "1,5", "$AF", "E1", "1 2"}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(messageOf<EVariantTypeCastError>([&] { textProduct(text, ratio); }),
                  "String型から Double 型へのバリアント型変換はできません");
    }
}

TEST(TextProduct, NumbersBeyondTheDoubleRange) {
    const SeparatorScope point('.');
    // Out of range for the parser, refused by real text reading too.
    for (const std::string_view text : {"1E5000", "2E4932", "-1E99999999999999999999"}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(messageOf<EVariantOverflowError>([&] { textProduct(text, ratio); }),
                  "String 型から Double 型へのバリアント型変換でのオーバーフローエラー");
    }
    // Out of range for the parser, read as an extended value: storing it as double overflows.
    for (const std::string_view text : {"1E400", "1E4932", "-1.8E308"}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(messageOf<EOverflow>([&] { textProduct(text, ratio); }),
                  "浮動小数点数のオーバーフロー");
    }
    // Inside the double range, but the product is not.
    EXPECT_THROW(textProduct("1.7E308", 1.06f), EOverflow);
    EXPECT_TRUE(equalBits(1.7e308, textProduct("1.7E308", 1.0f)));
    // Too small for a double: 0, silently.
    EXPECT_TRUE(equalBits(0.0, textProduct("1E-400", ratio)));
}

TEST(TextProduct, ReadsWithTheSeparatorSetting) {
    const SeparatorScope comma(',');
    EXPECT_TRUE(equalBits(634.5, textProduct("634,5", 1.0f)));
    EXPECT_THROW(textProduct("634.5", 1.0f), EVariantTypeCastError);
}

struct ParseCase {
    const char* name;
    std::string_view text;
    ParsedNumber::Status status;
    double value;
};

void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class NumberParser : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NumberParser, RoundsTheExactValueToDouble) {
    const SeparatorScope point('.');
    const ParsedNumber parsed = parseNumber(GetParam().text);
    EXPECT_EQ(parsed.status, GetParam().status);
    if (parsed.status == ParsedNumber::Status::ok) {
        EXPECT_TRUE(equalBits(GetParam().value, parsed.value));
    }
}

constexpr auto ok = ParsedNumber::Status::ok;
constexpr auto noNumber = ParsedNumber::Status::noNumber;
constexpr auto outOfRange = ParsedNumber::Status::outOfRange;

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberParser,
    ::testing::Values(
        ParseCase{"Plain", "634.5", ok, 634.5}, ParseCase{"Blanks", "  1.5  ", ok, 1.5},
        ParseCase{"Tenth", "0.1", ok, 0.1}, ParseCase{"SeparatorOnly", ".", ok, 0.0},
        ParseCase{"NegativeZero", "-.", ok, -0.0}, ParseCase{"EmptyExponent", "5e+", ok, 5.0},
        ParseCase{"TieToEven", "9007199254740993", ok, 0x1p53},
        ParseCase{"AboveTie", "9007199254740993.0000000000000000000001", ok, 0x1.0000000000001p53},
        ParseCase{"LargestDouble", "1.7976931348623158E308", ok, 0x1.fffffffffffffp+1023},
        ParseCase{"OverflowThreshold", "1.797693134862315808E308", outOfRange, 0},
        ParseCase{"HalfSmallestSubnormal", "2.4703282292062327E-324", ok, 0.0},
        ParseCase{"AboveHalfSmallestSubnormal", "2.4703282292062328E-324", ok, 0x1p-1074},
        ParseCase{"Subnormal", "1E-320", ok, 1e-320}, ParseCase{"TooSmall", "-1E-400", ok, -0.0},
        ParseCase{"NoExponentLimit", "1E5000", outOfRange, 0},
        ParseCase{"HugeExponent", "1E99999999999999999999999", outOfRange, 0},
        ParseCase{"HugeNegativeExponent", "1E-99999999999999999999999", ok, 0.0},
        ParseCase{"ZeroWithHugeExponent", "0E99999999999999999999999", ok, 0.0},
        ParseCase{"ManyLeadingZeros",
                  "0.00000000000000000000000000000000000000000000000000000000000000000001E70", ok,
                  100.0},
        ParseCase{"Empty", "", noNumber, 0}, ParseCase{"Blank", " ", noNumber, 0},
        ParseCase{"Letters", "abc", noNumber, 0}, ParseCase{"Grouping", "1,000", noNumber, 0},
        ParseCase{"Hexadecimal", "0x10", noNumber, 0}, ParseCase{"Infinity", "inf", noNumber, 0},
        ParseCase{"Tab", "\t1", noNumber, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrino::numtext
