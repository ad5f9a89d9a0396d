#pragma once

#include <array>
#include <string_view>

namespace tavrino::design {

// The lines of the disclaimer panel's memo, each followed by a line break: a disclaimer on
// the accuracy of the results, the author and the site administrator, and the site address.
extern const std::array<std::string_view, 13> disclaimerLines;

} // namespace tavrino::design
