#pragma once

#include <string>

namespace tavrino::tyre {

// The words of a verdict, the one place they are written: every table, sentence and front end
// takes them from here.
std::string passText(bool pass);     // "適合" or "不適合"
std::string enoughText(bool enough); // "足ります" or "足りません"

} // namespace tavrino::tyre
