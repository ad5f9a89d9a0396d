#pragma once

#include <string>

namespace tavrino::tyre {

// The shortest decimal text that reads back as the same double: 634.5, not 634.50000000000006.
std::string shortestText(double value);

// The value rounded to a fixed count of decimals: fixedText(42.5531, 2) is "42.55".
std::string fixedText(double value, int decimals);

} // namespace tavrino::tyre
