#include "tyre/input_error.h"

#include "numtext/utf8.h"

namespace tavrino::tyre {

namespace {

// A control character written as \u and its four hex digits, as a JSON string writes it (the
// CLI's --batch and --json): shown, a NUL would end the message or a line break break it, and
// the text after it would be lost.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string quoted(std::string_view text) {
    constexpr std::size_t shown = 40;
    if (text.size() <= shown) {
        return "'" + escaped(text) + "'";
    }
    const std::size_t cut = numtext::utf8::characterStart(text, shown); // a whole character
    return "'" + escaped(text.substr(0, cut)) + "…'";
}

std::string rangeText(int low, int high) {
    return "（" + std::to_string(low) + "〜" + std::to_string(high) + "）";
}

} // namespace tavrino::tyre
