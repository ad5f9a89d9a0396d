#include "tyre/input_error.h"

namespace tavrino::tyre {

std::string quoted(std::string_view text) {
    constexpr std::size_t shown = 40;
    if (text.size() <= shown) {
        return "'" + std::string(text) + "'";
    }
    // Cut at a character boundary: back up over UTF-8 continuation bytes.
    std::size_t cut = shown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return "'" + std::string(text.substr(0, cut)) + "…'";
}

std::string rangeText(int low, int high) {
    return "（" + std::to_string(low) + "〜" + std::to_string(high) + "）";
}

} // namespace tavrino::tyre
