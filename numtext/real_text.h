#pragma once

#include "numtext/extended.h"

#include <optional>
#include <string_view>

namespace tavrino::numtext {

// Real text reading with the current decimal separator. The value is accumulated digit by
// digit and scaled by powers of ten, each step rounded to the 64-bit significand. Throws
// EConvertError for a text of another form or a value beyond the extended range.
Extended readReal(std::string_view text);

// The same reading without the error: no value where readReal throws.
std::optional<Extended> tryReadReal(std::string_view text);

} // namespace tavrino::numtext
