#include "numtext/arithmetic.h"
#include "numtext/errors.h"
#include "tests/support/extended_literal.h"
#include "tests/support/numtext_checks.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace tavrino::numtext {
namespace {

using testing::equalBits;
using testing::hexExtended;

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

TEST(StoreAsSingle, RoundsToNearestEvenAndTinyValuesToSubnormalsOrZeroSilently) {
    constexpr float largest = std::numeric_limits<float>::max();
    struct Case {
        const char* what;
        Extended value;
        float single;
    };
    const Case cases[] = {
        // (2 - 2^-24) * 2^127 is the midpoint between the largest single and 2^128.
        {"just below the midpoint above the largest", hexExtended("0x1.fffffefffffffffep+127"),
         largest},
        {"above the largest, below the midpoint", near3point4028235e38, largest},
        {"0.1", near0point1, 0.1f},
        {"1.0309278", near1point0309278, 1.0309278f},
        {"1e-46", near1e_46, 0.0f},
        {"-1e-46", -near1e_46, -0.0f},
        {"a tie, to the even value 0", hexExtended("0x1p-150"), 0.0f},
        {"just above that tie", hexExtended("0x1.0000000000000002p-150"), 0x1p-149f},
        {"1e-40", near1e_40, 0x1.16c2p-133f},
    };
    for (const auto& [what, value, single] : cases) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(equalBits(single, toSingle(value)));
    }
}

TEST(StoreAsDouble, RoundsToNearestEvenAndTinyValuesToSubnormalsOrZeroSilently) {
    struct Case {
        const char* what;
        Extended value;
        double result;
    };
    const Case cases[] = {
        {"just below the midpoint above the largest", hexExtended("0x1.fffffffffffff7fep+1023"),
         std::numeric_limits<double>::max()},
        {"a tie, to the even value 0", hexExtended("0x1p-1075"), 0.0},
        {"above that tie", hexExtended("0x1.8p-1075"), 0x1p-1074},
        {"negative zero", Extended(-0.0), -0.0},
    };
    for (const auto& [what, value, result] : cases) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(equalBits(result, toDouble(value)));
    }
}

TEST(ExtendedDivision, Quotients) {
    EXPECT_TRUE(equalBits(hexExtended("0xc.ccccccccccccccdp-7"), divide(1, 10)));
    EXPECT_TRUE(equalBits(Extended(-0.0), divide(0, -3)));
    // Subnormal results pass silently.
    EXPECT_TRUE(equalBits(hexExtended("0x1p-16445"), divide(hexExtended("0x1p-16440"), 32)));
}

// The kind and message of the error an action ends with; empty for none.
struct Fault {
    std::string kind;
    std::string message;
    friend bool operator==(const Fault&, const Fault&) = default;
    friend void PrintTo(const Fault& fault, std::ostream* out) {
        *out << fault.kind << " " << fault.message;
    }
};

template <typename Action> Fault faultOf(Action action) {
    try {
        action();
    } catch (const Exception& error) {
        return {error.className(), error.message()};
    }
    return {};
}

TEST(Arithmetic, FaultsOnOverflowNotANumberAndDivisionByZero) {
    const Fault overflow{"EOverflow", "浮動小数点数のオーバーフロー"};
    const Fault invalidOp{"EInvalidOp", "不正な浮動小数点数演算命令"};
    const Fault zeroDivide{"EZeroDivide", "0 による浮動小数点数除算"};
    const Extended nan = Extended(std::numeric_limits<double>::quiet_NaN());
    const Extended infinity = Extended(std::numeric_limits<double>::infinity());
    struct Case {
        const char* what;
        std::function<void()> action;
        Fault fault;
    };
    const Case cases[] = {
        {"single: the midpoint above the largest", [] { toSingle(hexExtended("0x1.ffffffp+127")); },
         overflow},
        {"single: -4e38", [] { toSingle(-near4e38); }, overflow},
        {"single: 1e4932", [] { toSingle(near1e4932); }, overflow},
        {"single: NaN", [&] { toSingle(nan); }, invalidOp},
        {"double: the midpoint above the largest",
         [] { toDouble(hexExtended("0x1.fffffffffffff8p+1023")); }, overflow},
        {"double: -1e400", [] { toDouble(-near1e400); }, overflow},
        {"double: infinity", [&] { toDouble(infinity); }, overflow},
        {"double: NaN", [&] { toDouble(nan); }, invalidOp},
        {"1 / 0", [] { divide(1, 0); }, zeroDivide},
        {"-5 / 0", [] { divide(-5, 0); }, zeroDivide},
        {"5 / -0", [] { divide(5, Extended(-0.0)); }, zeroDivide},
        {"the least subnormal / 0", [] { divide(hexExtended("0x1p-16445"), 0); }, zeroDivide},
        {"0 / 0", [] { divide(0, 0); }, invalidOp},
        {"-0 / 0", [] { divide(Extended(-0.0), 0); }, invalidOp},
        {"1e4932 / 1e-10", [] { divide(near1e4932, near1e_10); }, overflow},
        {"NaN / 1", [&] { divide(nan, 1); }, invalidOp},
    };
    for (const auto& [what, action, fault] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(faultOf(action), fault);
    }
}

} // namespace
} // namespace tavrino::numtext
