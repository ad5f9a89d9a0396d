#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrino::numtext {

// Integer text reading: optional leading blanks, one sign, then decimal digits or a
// hexadecimal form ("$AF", "xAF", "0xAF"), nothing after. Throws EConvertError.
std::int32_t readInteger(std::string_view text);

// The same reading without the error: no value where readInteger throws.
std::optional<std::int32_t> tryReadInteger(std::string_view text);

} // namespace tavrino::numtext
