#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrino::tyre {

// Readers of the finder's settings as a user types them; each throws InputError naming the part
// that is wrong. Full-width digits are read too.

// "3", "2.5": a tolerance in percent, more than 0 and at most 20, written plainly with at most
// two decimals.
double parseTolerance(std::string_view text);

// "16,17": wheel sizes of the grid (10 to 24 inches).
std::vector<int> parseWheels(std::string_view text);

// "185-225": the narrowest and widest width in mm, each within the grid (125 to 355).
std::pair<int, int> parseWidths(std::string_view text);

// "20": how many sizes to list, 1 or more.
std::size_t parseLimit(std::string_view text);

} // namespace tavrino::tyre
