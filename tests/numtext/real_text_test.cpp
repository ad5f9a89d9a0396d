#include "numtext/errors.h"
#include "numtext/real_text.h"
#include "tests/support/extended_literal.h"
#include "tests/support/numtext_checks.h"
#include "tests/support/separator_scope.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace tavrino::numtext {
namespace {

using testing::equalBits;
using testing::hexExtended;
using testing::messageOf;
using testing::SeparatorScope;

struct Case {
    const char* name;
    std::string_view text;
    Extended value;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class RealTextReading : public ::testing::TestWithParam<Case> {};

TEST_P(RealTextReading, ReadsTheExtendedValue) {
    const SeparatorScope point('.');
    EXPECT_TRUE(equalBits(GetParam().value, readReal(GetParam().text)));
}

// Expected values follow the digit-by-digit accumulation and the three power-of-ten factors,
// each step rounded to the 64-bit significand.
INSTANTIATE_TEST_SUITE_P(
    Forms, RealTextReading,
    ::testing::Values(
        Case{"Plain", "634.5", Extended(634.5)}, Case{"Blanks", "  634.5   ", Extended(634.5)},
        Case{"Plus", "+634.5", Extended(634.5)},
        Case{"NegativeExponent", "6345E-1", Extended(634.5)},
        Case{"SmallLetterE", "0.6345e3", Extended(634.5)},
        Case{"NoIntegerDigits", ".5", Extended(0.5)},
        Case{"PlusNoIntegerDigits", "+.5", Extended(0.5)},
        Case{"NoFractionDigits", "5.", Extended(5.0)}, Case{"SeparatorAlone", ".", Extended(0.0)},
        Case{"MinusSeparator", "-.", Extended(-0.0)}, Case{"MinusZero", "-0", Extended(-0.0)},
        Case{"Millis", "2.5e-3", hexExtended("0xa.3d70a3d70a3d70ap-12")},
        Case{"ExponentWithoutDigits", "5E", Extended(5.0)},
        Case{"OneAndAHalf", "1.5", Extended(1.5)},
        Case{"OneAndAHalfBlanks", " 1.5 ", Extended(1.5)},
        Case{"OneAndAHalfPlus", "+1.5", Extended(1.5)},
        Case{"OneAndAHalfScaled", "15e-1", Extended(1.5)},
        Case{"OneAndAHalfEmptyExponent", "1.5E", Extended(1.5)},
        Case{"ExponentSignOnly", "5E+", Extended(5.0)},
        Case{"ExponentMinusOnly", "1.5e-", Extended(1.5)},
        Case{"ExponentPlus", "15e+1", Extended(150.0)},
        Case{"OneTenth", "0.1", hexExtended("0xc.ccccccccccccccdp-7")},
        Case{"LeadingZerosInExponent", "1E0000000000002", Extended(100.0)},
        Case{"ExponentOf499", "1E499", hexExtended("0xc.7c265ea160544acp+1654")},
        Case{"ExponentDigitReaching500", "1E-4999", Extended(0.0)},
        Case{"LargestExtendedPower", "1E4932", hexExtended("0xd.72cb2a95c7ef6cdp+16380")},
        // More than 19 digits: v * 10 + digit rounds at each step, one unit below the
        // correctly rounded 0xc.77487fb61b9f077p+93.
        Case{"ThirtyDigits", "123456789012345678901234567890",
             hexExtended("0xc.77487fb61b9f076p+93")},
        // Three rounded factors: one unit above the correctly rounded 0xd.1ba8323fe558c61p+13284.
        Case{"ThreeFactors", "1E4000", hexExtended("0xd.1ba8323fe558c62p+13284")},
        Case{"Subnormal", "1E-4950", hexExtended("0xcp-16447")},
        Case{"BelowSubnormal", "1E-4951", Extended(0.0)},
        Case{"ExponentReaching500", "1E00500", hexExtended("0xf.9b2ff649b8695d7p+1657")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RealTextReadingRejects, OtherFormsAndOverflowNamingTheWholeText) {
    const SeparatorScope point('.');
    const std::string_view cases[] = {"",
                                      " ",
                                      "+",
                                      "-",
                                      "E5",
                                      "e",
                                      "+E5",
                                      "1,000",
                                      "1 000",
                                      "12abc",
                                      "0x10",
                                      "5 E3",
                                      "\xEF\xBC\x91\xEF\xBC\x92", // "１２"
                                      "\t12",
                                      "12\t",
                                      "1..5",
                                      "1.5.",
                                      "--1",
                                      "+-1",
                                      "1E5000",
                                      "1E-5000",
                                      "1E+5000",
                                      "1E1E1",
                                      "1.5EE",
                                      "2E4932",
                                      "1E4999",
                                      "1E4933",
                                      "1.2e3 4",
                                      "inf",
                                      "nan",
                                      "1,5",
                                      std::string_view("1\0", 2)};
    for (const auto text : cases) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(messageOf<EConvertError>([&] { readReal(text); }),
                  "'" + std::string(text) + "' は浮動小数点数ではありません");
        EXPECT_EQ(tryReadReal(text), std::nullopt);
    }
}

TEST(RealTextReading, PowerOfMinus5120OrBelowGivesZero) {
    const SeparatorScope point('.');
    // 1E200 scaled by 10^-5119 and by 10^-5120: the second is 0 although 1E-4920 would be a
    // normal extended value.
    const std::string head = "1" + std::string(200, '0') + ".";
    EXPECT_TRUE(equalBits(hexExtended("0x8.617645db44028cp-15945"),
                          readReal(head + std::string(120, '0') + "E-4999")));
    EXPECT_TRUE(equalBits(Extended(0.0), readReal(head + std::string(121, '0') + "E-4999")));
    EXPECT_TRUE(equalBits(Extended(-0.0), readReal("-" + head + std::string(121, '0') + "E-4999")));
}

TEST(RealTextReadingRejects, DigitsBeyondTheExtendedRange) {
    const SeparatorScope point('.');
    // Each digit multiplies by 10: 4933 digits leave the extended range before any exponent.
    EXPECT_THROW(readReal(std::string(4933, '9') + "E-4999"), EConvertError);
    EXPECT_THROW(readReal(std::string(4933, '9') + "." + std::string(100'000, '0')), EConvertError);
    EXPECT_TRUE(
        equalBits(hexExtended("0xa.00000000000000p-3"), readReal(std::string(4000, '0') + "1.25")));
}

TEST(RealTextReadingSeparator, FollowsTheSetting) {
    const SeparatorScope comma(',');
    EXPECT_TRUE(equalBits(Extended(634.5), readReal("634,5")));
    EXPECT_TRUE(equalBits(Extended(0.5), readReal(",5")));
    EXPECT_THROW(readReal("634.5"), EConvertError);
    EXPECT_THROW(readReal("1,000,5"), EConvertError);
}

} // namespace
} // namespace tavrino::numtext
