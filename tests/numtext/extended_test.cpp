// The software extended type on its own, on every machine: the special values of each
// operation, rounding at the edges of the format, and the portable wide arithmetic.
#include "numtext/internal/uint128.h"
#include "numtext/soft_extended.h"

#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace tavrino::numtext {
namespace {

using Soft = SoftExtended;

constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;

::testing::AssertionResult bitsAre(Soft value, std::uint16_t signAndExponent,
                                   std::uint64_t significand) {
    if (value.signAndExponent() == signAndExponent && value.significand() == significand)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::hex << "0x" << value.signAndExponent() << ":0x" << value.significand();
}

const Soft one = Soft::fromBits(0x3FFF, integerBit);
const Soft infinity = Soft::fromBits(0x7FFF, integerBit);
const Soft largest = Soft::fromBits(0x7FFE, ~std::uint64_t{0});
const Soft smallestSubnormal = Soft::fromBits(0, 1);

TEST(SoftExtended, ConvertsIntegersAndNarrowValuesExactly) {
    EXPECT_TRUE(bitsAre(Soft(0), 0, 0));
    EXPECT_TRUE(bitsAre(Soft(-1), 0xBFFF, integerBit));
    EXPECT_TRUE(bitsAre(Soft(std::numeric_limits<std::int64_t>::min()), 0xC03E, integerBit));
    EXPECT_TRUE(bitsAre(Soft(~std::uint64_t{0}), 0x403E, ~std::uint64_t{0}));
    EXPECT_TRUE(bitsAre(Soft(-0.0), 0x8000, 0));
    EXPECT_TRUE(bitsAre(Soft(0.1f), 0x3FFB, 0xCCCCCD0000000000));
    EXPECT_TRUE(bitsAre(Soft(0x1p-1074), 0x3FFF - 1074, integerBit));
    EXPECT_TRUE(bitsAre(Soft(0x1p-149f), 0x3FFF - 149, integerBit));
    EXPECT_TRUE(bitsAre(Soft(std::numeric_limits<double>::infinity()), 0x7FFF, integerBit));
    EXPECT_TRUE(isNaN(Soft(std::numeric_limits<double>::quiet_NaN())));
}

TEST(SoftExtended, RoundsSumsToNearestEven) {
    const Soft halfUnit = Soft::fromBits(0x3FFF - 64, integerBit); // half a unit of 1's last bit
    EXPECT_TRUE(bitsAre(one + halfUnit, 0x3FFF, integerBit));      // tie: to the even 1
    const Soft oddOne = Soft::fromBits(0x3FFF, integerBit | 1);
    EXPECT_TRUE(bitsAre(oddOne + halfUnit, 0x3FFF, integerBit | 2)); // tie: up to even
    // A bit far below the half makes it more than a tie.
    const Soft aboveHalf = halfUnit + Soft::fromBits(0x3FFF - 120, integerBit);
    EXPECT_TRUE(bitsAre(one + aboveHalf, 0x3FFF, integerBit | 1));
    EXPECT_TRUE(bitsAre(one - one, 0, 0));
    EXPECT_TRUE(bitsAre(-one - one, 0xC000, integerBit));
    EXPECT_TRUE(bitsAre(Soft(-0.0) + Soft(-0.0), 0x8000, 0));
}

TEST(SoftExtended, OverflowGivesInfinityAndInvalidOperationsNaN) {
    EXPECT_TRUE(bitsAre(largest + largest, 0x7FFF, integerBit));
    EXPECT_TRUE(bitsAre(largest * -2, 0xFFFF, integerBit));
    EXPECT_TRUE(bitsAre(one / Soft(-0.0), 0xFFFF, integerBit));
    EXPECT_TRUE(isNaN(infinity - infinity));
    EXPECT_TRUE(isNaN(infinity * 0));
    EXPECT_TRUE(isNaN(Soft(0) / 0));
    EXPECT_TRUE(isNaN(infinity / infinity));
    EXPECT_TRUE(bitsAre(one / infinity, 0, 0));
    EXPECT_TRUE(isInfinite(infinity + one));
}

TEST(SoftExtended, SubnormalResultsRoundAtTheirOwnStep) {
    EXPECT_TRUE(bitsAre(smallestSubnormal / 2, 0, 0));    // a tie, to the even 0
    EXPECT_TRUE(bitsAre(Soft::fromBits(0, 3) / 2, 0, 2)); // 1.5 units: a tie, up to 2
    EXPECT_TRUE(bitsAre(Soft::fromBits(1, integerBit) / 2, 0, integerBit >> 1));
    EXPECT_TRUE(bitsAre(Soft::fromBits(0, integerBit >> 1) * 2, 1, integerBit));
    EXPECT_TRUE(bitsAre(smallestSubnormal * Soft(0.75), 0, 1));
}

TEST(SoftExtended, NarrowsOnceToDoubleAndSingle) {
    // 1 + 2^-53 is a tie between 1 and the next double: to the even 1.
    const Soft tie = Soft::fromBits(0x3FFF, integerBit | (std::uint64_t{1} << 10));
    EXPECT_EQ(static_cast<double>(tie), 1.0);
    EXPECT_EQ(static_cast<double>(Soft::fromBits(0x3FFF, integerBit | 0x401)), 1 + 0x1p-52);
    EXPECT_EQ(static_cast<float>(Soft::fromBits(0x3FFF, integerBit | (std::uint64_t{1} << 39))),
              1.0f);
    EXPECT_EQ(static_cast<double>(Soft::fromBits(0x3FFF - 1075, integerBit)), 0.0);
    EXPECT_EQ(static_cast<double>(Soft::fromBits(0x3FFF - 1075, integerBit | 1)), 0x1p-1074);
    EXPECT_EQ(static_cast<float>(Soft::fromBits(0x3FFF - 150, integerBit | 1)), 0x1p-149f);
    EXPECT_EQ(static_cast<float>(Soft::fromBits(0x3FFF + 128, integerBit)),
              std::numeric_limits<float>::infinity());
    EXPECT_EQ(static_cast<double>(-largest), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(static_cast<float>(Soft(0) / 0)));
}

TEST(SoftExtended, OrdersLikeTheNumbers) {
    const Soft nan = Soft(0) / 0;
    EXPECT_TRUE(Soft(-0.0) == Soft(0));
    EXPECT_TRUE(Soft(-2) < Soft(-1));
    EXPECT_TRUE(smallestSubnormal > Soft(0));
    EXPECT_TRUE(-infinity < -largest);
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < one || nan > one || nan <= one || nan >= one);
    EXPECT_TRUE(bitsAre(abs(Soft(-3)), 0x4000, 0xC000000000000000));
}

TEST(WideIntegers, PortableFormsAgreeWithTheBuiltInOnes) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t a = random() >> (random() % 64);
        const std::uint64_t b = random() >> (random() % 64);
        const Uint128 product = Uint128::product(a, b);
        ASSERT_EQ(Uint128::portableProduct(a, b), product) << a << " * " << b;
        const std::uint64_t divisor = b == 0 ? 1 : b;
        const Uint128 dividend{a % divisor, random()};
        const auto builtIn = dividend.dividedBy(divisor);
        const auto portable = dividend.portableDividedBy(divisor);
        ASSERT_EQ(portable.quotient, builtIn.quotient);
        ASSERT_EQ(portable.remainder, builtIn.remainder);
        // And the quotient times the divisor gives the dividend back.
        ASSERT_EQ(Uint128::product(builtIn.quotient, divisor) + Uint128{builtIn.remainder},
                  dividend);
    }
}

} // namespace
} // namespace tavrino::numtext
