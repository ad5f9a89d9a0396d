#pragma once

#include <string>

namespace tavrino::numtext {

// Real text writing: the general format with 15 significant digits ("634.5", "1E15",
// "1.5E-5"), with the current decimal separator. Never fails for a finite value.
std::string writeReal(double value);

} // namespace tavrino::numtext
