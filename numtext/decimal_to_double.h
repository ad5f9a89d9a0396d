#pragma once

#include <string_view>
#include <version>

// A plain decimal number text ("-123.45e-6") rounded to the nearest double, ties to even.
// The standard library's from_chars does it where it has the floating-point overloads;
// elsewhere the fast_float library does.
namespace tavrino::numtext {

// No value when the number lies beyond the double range, either above the largest double or
// (with some libraries) so close to zero that it rounds to 0.
struct DecimalToDouble {
    bool inRange;
    double value; // valid when in range
};

DecimalToDouble decimalToDouble(std::string_view plain);

#if __cpp_lib_to_chars >= 201611L
DecimalToDouble decimalToDoubleByFromChars(std::string_view plain);
#endif
#if TAVRINO_HAS_FAST_FLOAT
DecimalToDouble decimalToDoubleByFastFloat(std::string_view plain);
#endif

} // namespace tavrino::numtext
