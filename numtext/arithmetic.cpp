#include "numtext/arithmetic.h"

#include "numtext/errors.h"

#include <cmath>

namespace tavrino::numtext {

namespace {

// The magnitudes from which rounding to nearest gives an infinity: halfway between the
// largest finite value and the next power of two, (2 - 2^-24) * 2^127 and (2 - 2^-53) * 2^1023.
constexpr Extended singleOverflow = 0x1.ffffffp+127L;
constexpr Extended doubleOverflow = 0x1.fffffffffffff8p+1023L;

} // namespace

// The x87 unit under the calculator's control word faults on an invalid operation and on an
// overflow, also when a store rounds into a narrower format. Here both are tested before the
// store, which then rounds once, to nearest even.
float toSingle(Extended value) {
    if (std::isnan(value))
        throw EInvalidOp();
    if (std::fabs(value) >= singleOverflow)
        throw EOverflow();
    return static_cast<float>(value);
}

double toDouble(Extended value) {
    if (std::isnan(value))
        throw EInvalidOp();
    if (std::fabs(value) >= doubleOverflow)
        throw EOverflow();
    return static_cast<double>(value);
}

Extended divide(Extended dividend, Extended divisor) {
    if (std::isnan(dividend) || std::isnan(divisor))
        throw EInvalidOp();
    if (divisor == 0) {
        if (dividend == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    if (std::isinf(dividend) && std::isinf(divisor))
        throw EInvalidOp();
    const Extended quotient = dividend / divisor;
    if (std::isinf(quotient))
        throw EOverflow();
    return quotient;
}

} // namespace tavrino::numtext
