#include "tyre/number_text.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace tavrino::tyre {

std::string shortestText(double value) {
#if __cpp_lib_to_chars >= 201611L
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
#else
    // A standard library without floating-point to_chars (WebAssembly's): the fewest significant
    // digits of the C library's exact printf that read back as the same double. Its decimal
    // point there is always ".".
    std::array<char, 32> buffer{};
    for (int digits = 1;; ++digits) {
        std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, value);
        if (std::strtod(buffer.data(), nullptr) == value || digits == 17) {
            return buffer.data();
        }
    }
#endif
}

std::string fixedText(double value, int decimals) {
    std::array<char, 400> buffer{}; // room for the largest double in fixed notation
#if __cpp_lib_to_chars >= 201611L
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
#else
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    std::string text(buffer.data());
#endif
    // A tiny negative value rounded to "-0.00" is a sign without a number: drop the sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

} // namespace tavrino::tyre
