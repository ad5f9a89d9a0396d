#include "numtext/arithmetic.h"
#include "numtext/errors.h"
#include "tests/support/numtext_checks.h"

#include <gtest/gtest.h>
#include <limits>

namespace tavrino::numtext {
namespace {

using testing::equalBits;
using testing::messageOf;

TEST(StoreAsSingle, RoundsToNearestEvenAndFaultsOnOverflow) {
    constexpr float largest = std::numeric_limits<float>::max();
    // (2 - 2^-24) * 2^127 is the midpoint between the largest single and 2^128.
    EXPECT_TRUE(equalBits(largest, toSingle(0x1.fffffefffffffffep+127L)));
    EXPECT_TRUE(
        equalBits(largest, toSingle(3.40282350e38L))); // above the largest, below the midpoint
    EXPECT_THROW(toSingle(0x1.ffffffp+127L), EOverflow);
    EXPECT_THROW(toSingle(-4e38L), EOverflow);
    EXPECT_EQ(messageOf<EOverflow>([] { toSingle(1e4932L); }), "浮動小数点数のオーバーフロー");

    EXPECT_TRUE(equalBits(0.1f, toSingle(0.1L)));
    EXPECT_TRUE(equalBits(1.0309278f, toSingle(1.0309278L)));
}

TEST(StoreAsSingle, TinyValuesBecomeSubnormalOrZeroSilently) {
    EXPECT_TRUE(equalBits(0.0f, toSingle(1e-46L)));
    EXPECT_TRUE(equalBits(-0.0f, toSingle(-1e-46L)));
    EXPECT_TRUE(equalBits(0.0f, toSingle(0x1p-150L))); // a tie, to the even value 0
    EXPECT_TRUE(equalBits(0x1p-149f, toSingle(0x1.0000000000000002p-150L)));
    EXPECT_TRUE(equalBits(0x1.16c2p-133f, toSingle(1e-40L)));
}

TEST(StoreAsDouble, RoundsToNearestEvenAndFaultsOnOverflow) {
    constexpr double largest = std::numeric_limits<double>::max();
    EXPECT_TRUE(equalBits(largest, toDouble(0x1.fffffffffffff7fep+1023L)));
    EXPECT_THROW(toDouble(0x1.fffffffffffff8p+1023L), EOverflow);
    EXPECT_THROW(toDouble(-1e400L), EOverflow);
    EXPECT_TRUE(equalBits(0.0, toDouble(0x1p-1075L)));
    EXPECT_TRUE(equalBits(0x1p-1074, toDouble(0x1.8p-1075L)));
    EXPECT_TRUE(equalBits(-0.0, toDouble(-0.0L)));
    EXPECT_THROW(toDouble(std::numeric_limits<long double>::infinity()), EOverflow);
}

TEST(StoreAsSingleOrDouble, NotANumberIsAnInvalidOperation) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_EQ(messageOf<EInvalidOp>([&] { toSingle(nan); }), "不正な浮動小数点数演算命令");
    EXPECT_THROW(toDouble(nan), EInvalidOp);
}

TEST(ExtendedDivision, Quotients) {
    EXPECT_TRUE(equalBits(0xc.ccccccccccccccdp-7L, divide(1, 10)));
    EXPECT_TRUE(equalBits(-0.0L, divide(0, -3)));
    // Subnormal results pass silently.
    EXPECT_TRUE(equalBits(0x1p-16445L, divide(0x1p-16440L, 32)));
}

TEST(ExtendedDivision, Faults) {
    EXPECT_EQ(messageOf<EZeroDivide>([] { divide(1, 0); }), "0 による浮動小数点数除算");
    EXPECT_THROW(divide(-5, 0), EZeroDivide);
    EXPECT_THROW(divide(5, -0.0L), EZeroDivide);
    EXPECT_THROW(divide(0x1p-16445L, 0), EZeroDivide);
    EXPECT_EQ(messageOf<EInvalidOp>([] { divide(0, 0); }), "不正な浮動小数点数演算命令");
    EXPECT_THROW(divide(-0.0L, 0), EInvalidOp);
    EXPECT_THROW(divide(1e4932L, 1e-10L), EOverflow);
    EXPECT_THROW(divide(std::numeric_limits<long double>::quiet_NaN(), 1), EInvalidOp);
}

} // namespace
} // namespace tavrino::numtext
