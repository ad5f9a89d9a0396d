#include "tyre/verdict_text.h"

namespace tavrino::tyre {

std::string passText(bool pass) {
    return pass ? "適合" : "不適合";
}

std::string enoughText(bool enough) {
    return enough ? "足ります" : "足りません";
}

} // namespace tavrino::tyre
