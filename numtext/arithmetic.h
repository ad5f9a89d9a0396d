#pragma once

#include "numtext/extended.h"

// The floating-point environment of the calculation. Intermediates are extended values
// (64-bit significand, round to nearest even); stores into single and double round once more.
// Invalid operation, division by zero and overflow are faults, detected by explicit tests
// at the step that produces them; underflow and inexact results pass silently.
namespace tavrino::numtext {

// Store into single or double: rounds to nearest even; EOverflow when the rounded value
// exceeds the format's largest finite value.
float toSingle(Extended value);
double toDouble(Extended value);

// Extended division: EZeroDivide for a non-zero dividend over zero, EInvalidOp for 0 / 0.
Extended divide(Extended dividend, Extended divisor);

} // namespace tavrino::numtext
