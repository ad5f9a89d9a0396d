#pragma once

#include <string>
#include <string_view>

namespace tavrino::numtext {

// Keeps at most `decimals` characters after the first "." of a written number text; the
// rest is dropped, not rounded. A text without "." is returned whole. In exponent notation
// the mantissa is cut and the exponent kept ("1.03092777729034E16" -> "1.0E16").
std::string cutDigits(std::string_view text, int decimals);

} // namespace tavrino::numtext
