#pragma once

#include <string_view>

namespace tavrino::numtext {

// What the locale-aware number parser makes of a text: the forms of real text reading
// (with no limit on the exponent's digits), their exact value rounded to double.
struct ParsedNumber {
    enum class Status { ok, noNumber, outOfRange };
    Status status;
    double value; // valid when status is ok
};
ParsedNumber parseNumber(std::string_view text);

// A meter reading times the diameter ratio: the text becomes a double (the parser first,
// real text reading second), the product is rounded to the 64-bit significand and then to
// double. Throws EVariantTypeCastError, EVariantOverflowError or EOverflow.
double textProduct(std::string_view text, float factor);

} // namespace tavrino::numtext
