#include "numtext/digit_cut.h"

namespace tavrino::numtext {

std::string cutDigits(std::string_view text, int decimals) {
    const std::size_t point = text.find('.'); // the character itself, whatever the separator
    if (point == std::string_view::npos)
        return std::string(text);
    const std::size_t keep = point + 1 + static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
    const std::size_t exponent = text.find('E', point);
    if (exponent == std::string_view::npos)
        return std::string(text.substr(0, keep));
    // Exponent notation: cut the mantissa, keep the exponent, so the text still reads back
    // as a real ("1.03092777729034E16" -> "1.0E16").
    std::string cut(text.substr(0, keep < exponent ? keep : exponent));
    cut += text.substr(exponent);
    return cut;
}

} // namespace tavrino::numtext
