#include "tyre/number_text.h"

#include <array>
#include <charconv>

namespace tavrino::tyre {

std::string shortestText(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string fixedText(double value, int decimals) {
    std::array<char, 400> buffer{}; // room for the largest double in fixed notation
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    // A tiny negative value rounded to "-0.00" is a sign without a number: drop the sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

} // namespace tavrino::tyre
