#include "numtext/arithmetic.h"
#include "numtext/errors.h"
#include "tests/support/extended_literal.h"
#include "tests/support/numtext_checks.h"

#include <gtest/gtest.h>
#include <limits>

namespace tavrino::numtext {
namespace {

using testing::equalBits;
using testing::hexExtended;
using testing::messageOf;

// Extended values nearest to decimal numbers, as the compiler rounds their literals on x86-64.
const Extended near3point4028235e38 = hexExtended("0xf.fffff2a6d7fc1bfp+124");
const Extended near4e38 = hexExtended("0x9.6769950b50d88f4p+125");
const Extended near1e4932 = hexExtended("0xd.72cb2a95c7ef6cdp+16380");
const Extended near0point1 = hexExtended("0xc.ccccccccccccccdp-7");
const Extended near1point0309278 = hexExtended("0x8.3f57130c4c3e9cfp-3");
const Extended near1e_46 = hexExtended("0x9.226712162ab070ep-156");
const Extended near1e_40 = hexExtended("0x8.b61313bbabce2c6p-136");
const Extended near1e_10 = hexExtended("0xd.be6fecebdedd5bfp-37");
const Extended near1e400 = hexExtended("0xd.a763fc8cb9ff9e6p+1325");

TEST(StoreAsSingle, RoundsToNearestEvenAndFaultsOnOverflow) {
    constexpr float largest = std::numeric_limits<float>::max();
    // (2 - 2^-24) * 2^127 is the midpoint between the largest single and 2^128.
    EXPECT_TRUE(equalBits(largest, toSingle(hexExtended("0x1.fffffefffffffffep+127"))));
    // Above the largest, below the midpoint.
    EXPECT_TRUE(equalBits(largest, toSingle(near3point4028235e38)));
    EXPECT_THROW(toSingle(hexExtended("0x1.ffffffp+127")), EOverflow);
    EXPECT_THROW(toSingle(-near4e38), EOverflow);
    EXPECT_EQ(messageOf<EOverflow>([] { toSingle(near1e4932); }), "浮動小数点数のオーバーフロー");

    EXPECT_TRUE(equalBits(0.1f, toSingle(near0point1)));
    EXPECT_TRUE(equalBits(1.0309278f, toSingle(near1point0309278)));
}

TEST(StoreAsSingle, TinyValuesBecomeSubnormalOrZeroSilently) {
    EXPECT_TRUE(equalBits(0.0f, toSingle(near1e_46)));
    EXPECT_TRUE(equalBits(-0.0f, toSingle(-near1e_46)));
    EXPECT_TRUE(equalBits(0.0f, toSingle(hexExtended("0x1p-150")))); // a tie, to the even value 0
    EXPECT_TRUE(equalBits(0x1p-149f, toSingle(hexExtended("0x1.0000000000000002p-150"))));
    EXPECT_TRUE(equalBits(0x1.16c2p-133f, toSingle(near1e_40)));
}

TEST(StoreAsDouble, RoundsToNearestEvenAndFaultsOnOverflow) {
    constexpr double largest = std::numeric_limits<double>::max();
    EXPECT_TRUE(equalBits(largest, toDouble(hexExtended("0x1.fffffffffffff7fep+1023"))));
    EXPECT_THROW(toDouble(hexExtended("0x1.fffffffffffff8p+1023")), EOverflow);
    EXPECT_THROW(toDouble(-near1e400), EOverflow);
    EXPECT_TRUE(equalBits(0.0, toDouble(hexExtended("0x1p-1075"))));
    EXPECT_TRUE(equalBits(0x1p-1074, toDouble(hexExtended("0x1.8p-1075"))));
    EXPECT_TRUE(equalBits(-0.0, toDouble(Extended(-0.0))));
    EXPECT_THROW(toDouble(Extended(std::numeric_limits<double>::infinity())), EOverflow);
}

TEST(StoreAsSingleOrDouble, NotANumberIsAnInvalidOperation) {
    const Extended nan = Extended(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(messageOf<EInvalidOp>([&] { toSingle(nan); }), "不正な浮動小数点数演算命令");
    EXPECT_THROW(toDouble(nan), EInvalidOp);
}

TEST(ExtendedDivision, Quotients) {
    EXPECT_TRUE(equalBits(hexExtended("0xc.ccccccccccccccdp-7"), divide(1, 10)));
    EXPECT_TRUE(equalBits(Extended(-0.0), divide(0, -3)));
    // Subnormal results pass silently.
    EXPECT_TRUE(equalBits(hexExtended("0x1p-16445"), divide(hexExtended("0x1p-16440"), 32)));
}

TEST(ExtendedDivision, Faults) {
    EXPECT_EQ(messageOf<EZeroDivide>([] { divide(1, 0); }), "0 による浮動小数点数除算");
    EXPECT_THROW(divide(-5, 0), EZeroDivide);
    EXPECT_THROW(divide(5, Extended(-0.0)), EZeroDivide);
    EXPECT_THROW(divide(hexExtended("0x1p-16445"), 0), EZeroDivide);
    EXPECT_EQ(messageOf<EInvalidOp>([] { divide(0, 0); }), "不正な浮動小数点数演算命令");
    EXPECT_THROW(divide(Extended(-0.0), 0), EInvalidOp);
    EXPECT_THROW(divide(near1e4932, near1e_10), EOverflow);
    EXPECT_THROW(divide(Extended(std::numeric_limits<double>::quiet_NaN()), 1), EInvalidOp);
}

} // namespace
} // namespace tavrino::numtext
