#include "numtext/arithmetic.h"

#include "numtext/errors.h"

#include <cmath>

namespace tavrino::numtext {

// The x87 unit under the calculator's control word faults on invalid operations and on
// overflow, including overflow when a store rounds into a narrower format. Here those
// conditions are tested after the rounding: the cast rounds once, to nearest even.
float toSingle(Extended value) {
    if (std::isnan(value))
        throw EInvalidOp();
    const float stored = static_cast<float>(value);
    if (std::isinf(stored))
        throw EOverflow();
    return stored;
}

double toDouble(Extended value) {
    if (std::isnan(value))
        throw EInvalidOp();
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw EOverflow();
    return stored;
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
