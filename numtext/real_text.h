#pragma once

#include <optional>
#include <string_view>

namespace tavrino::numtext {

// Real text reading with the current decimal separator. The value is accumulated digit by
// digit and scaled by powers of ten, each step rounded to the 64-bit significand. Throws
// EConvertError for a text of another form or a value beyond the extended range.
long double readReal(std::string_view text);

// The same reading without the error: no value where readReal throws.
std::optional<long double> tryReadReal(std::string_view text);

} // namespace tavrino::numtext
