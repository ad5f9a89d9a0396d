#include "tyre/input_error.h"

#include "numtext/utf8.h"

namespace tavrino::tyre {

std::string quoted(std::string_view text) {
    constexpr std::size_t shown = 40;
    if (text.size() <= shown) {
        return "'" + std::string(text) + "'";
    }
    const std::size_t cut = numtext::utf8::characterStart(text, shown); // a whole character
    return "'" + std::string(text.substr(0, cut)) + "…'";
}

std::string rangeText(int low, int high) {
    return "（" + std::to_string(low) + "〜" + std::to_string(high) + "）";
}

} // namespace tavrino::tyre
