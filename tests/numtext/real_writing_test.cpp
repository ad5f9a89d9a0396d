#include "numtext/real_writing.h"
#include "tests/support/separator_scope.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace tavrino::numtext {
namespace {

using testing::SeparatorScope;

struct Case {
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << std::hexfloat << c.value;
}

class RealTextWriting : public ::testing::TestWithParam<Case> {};

TEST_P(RealTextWriting, WritesFifteenSignificantDigits) {
    const SeparatorScope point('.');
    EXPECT_EQ(writeReal(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RealTextWriting,
    ::testing::Values(
        Case{"Diameter", 634.5, "634.5"}, Case{"Negative", -2.5, "-2.5"},
        Case{"Hundred", 100, "100"}, Case{"Zero", 0.0, "0"}, Case{"NegativeZero", -0.0, "0"},
        Case{"OneThird", 1.0 / 3, "0.333333333333333"},
        Case{"TwoThirds", 2.0 / 3, "0.666666666666667"},
        Case{"TwentyTwoSevenths", 22.0 / 7, "3.14285714285714"},
        Case{"PointOnePlusPointTwo", 0.1 + 0.2, "0.3"},
        Case{"SingleTenthWidened", static_cast<double>(0.1f), "0.100000001490116"},
        Case{"SingleRatioWidened", static_cast<double>(1.0309278f), "1.03092777729034"},
        Case{"FifteenNines", 999999999999999.0, "999999999999999"},
        Case{"CarryOutOfFirstDigit", 999999999999999.5, "1E15"}, Case{"TenToFifteen", 1e15, "1E15"},
        Case{"SixteenDigitsUp", 1000000000000005.0, "1.00000000000001E15"},
        Case{"SixteenDigits", 1234567890123456.0, "1.23456789012346E15"},
        Case{"HalfUpNotEven", 123456789012344.5, "123456789012345"},
        Case{"TenThousandth", 0.0001, "0.0001"}, Case{"FixedSmallest", 0.000123, "0.000123"},
        Case{"HundredThousandth", 0.00001, "1E-5"}, Case{"ExponentSmall", 0.000015, "1.5E-5"},
        Case{"PowerOfTwo", 0x1p-24, "5.96046447753906E-8"}, Case{"TenToTwenty", 1e20, "1E20"},
        Case{"Large", 1.5e300, "1.5E300"},
        Case{"RoundsIntoFixed", 0.00009999999999999999, "0.0001"},
        Case{"CarryBelowOne", 0x1.fffffffffffffp-1, "1"}, Case{"Thousandth", 0.001, "0.001"},
        Case{"TrailingZerosInteger", 1.5e14, "150000000000000"},
        Case{"NegativeExponentNotation", -1.25e-7, "-1.25E-7"},
        // Rounding to 18 digits first: the exact value 915.4759162142674995266... is taken to
        // 915.475916214267500, whose 16th digit 5 then carries.
        Case{"EighteenDigitsFirst", 0x1.c9bcead28ff52p+9, "915.475916214268"},
        Case{"LargestDouble", std::numeric_limits<double>::max(), "1.79769313486232E308"},
        Case{"SmallestNormal", std::numeric_limits<double>::min(), "2.2250738585072E-308"},
        Case{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(),
             "4.94065645841247E-324"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RealTextWriting, NonFiniteValuesStayReadable) {
    EXPECT_EQ(writeReal(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(writeReal(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(writeReal(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

TEST(RealTextWritingSeparator, UsesTheSetting) {
    const SeparatorScope comma(',');
    EXPECT_EQ(writeReal(634.5), "634,5");
    EXPECT_EQ(writeReal(0.000123), "0,000123");
    EXPECT_EQ(writeReal(1.5e-5), "1,5E-5");
    EXPECT_EQ(writeReal(100), "100");
}

} // namespace
} // namespace tavrino::numtext
