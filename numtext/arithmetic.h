#pragma once

#include <limits>

// The floating-point environment of the calculation. Intermediates are x87 extended values
// (64-bit significand, round to nearest even); stores into single and double round once more.
// Invalid operation, division by zero and overflow are faults, detected by explicit tests
// at the step that produces them; underflow and inexact results pass silently.
namespace tavrino::numtext {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 extended format with a 64-bit significand");
static_assert(std::numeric_limits<long double>::has_denorm == std::denorm_present);

using Extended = long double;

// Store into single or double: rounds to nearest even; EOverflow when the rounded value
// exceeds the format's largest finite value.
float toSingle(Extended value);
double toDouble(Extended value);

// Extended division: EZeroDivide for a non-zero dividend over zero, EInvalidOp for 0 / 0.
Extended divide(Extended dividend, Extended divisor);

} // namespace tavrino::numtext
