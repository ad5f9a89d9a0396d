#pragma once

#include <string>
#include <string_view>

namespace tavrino::ui {

// The application's title from the executable's path: the file name without its directory,
// cut at its first ".", with every letter after the first lower-cased ("/opt/TYRECALC.BIN"
// gives "Tyrecalc", "tyre.calc.new" gives "tyre").
std::string applicationTitle(std::string_view executablePath);

} // namespace tavrino::ui
