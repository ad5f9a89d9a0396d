#pragma once

#include <string>

namespace tavrino::tyre {

// The words of a verdict, the one place they are written: every table, sentence and front end
// takes them from here.
inline std::string passText(bool pass) {
    return pass ? "適合" : "不適合";
}

inline std::string enoughText(bool enough) {
    return enough ? "足ります" : "足りません";
}

} // namespace tavrino::tyre
