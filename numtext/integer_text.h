#pragma once

#include <cstdint>
#include <string_view>

namespace tavrino::numtext {

// Integer text reading: optional leading blanks, one sign, then decimal digits or a
// hexadecimal form ("$AF", "xAF", "0xAF"), nothing after. Throws EConvertError.
std::int32_t readInteger(std::string_view text);

} // namespace tavrino::numtext
