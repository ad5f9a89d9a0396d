#include "numtext/arithmetic.h"

#include "numtext/errors.h"
#include "numtext/extended_constants.h"

namespace tavrino::numtext {

// The x87 unit under the calculator's control word faults on an invalid operation and on an
// overflow, also when a store rounds into a narrower format. Here both are tested before the
// store, which then rounds once, to nearest even.
float toSingle(Extended value) {
    if (isNaN(value))
        throw EInvalidOp();
    if (abs(value) >= singleOverflow)
        throw EOverflow();
    return static_cast<float>(value);
}

double toDouble(Extended value) {
    if (isNaN(value))
        throw EInvalidOp();
    if (abs(value) >= doubleOverflow)
        throw EOverflow();
    return static_cast<double>(value);
}

Extended divide(Extended dividend, Extended divisor) {
    if (isNaN(dividend) || isNaN(divisor))
        throw EInvalidOp();
    if (divisor == 0) {
        if (dividend == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    if (isInfinite(dividend) && isInfinite(divisor))
        throw EInvalidOp();
    const Extended quotient = dividend / divisor;
    if (isInfinite(quotient))
        throw EOverflow();
    return quotient;
}

} // namespace tavrino::numtext
