#include "tyre/number_text.h"

#include "numtext/decimal_separator.h"
#include "numtext/decimal_to_double.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tavrino::tyre {

namespace {

// A number text of this library has at most one ".", its decimal point.
std::string withSeparator(std::string text) {
    if (const auto point = text.find('.'); point != std::string::npos)
        text[point] = numtext::decimalSeparator();
    return text;
}

} // namespace

std::string withDecimalPoint(std::string text) {
    const char separator = numtext::decimalSeparator();
    if (separator == '.') {
        return text;
    }
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t at = 1; at + 1 < text.size(); ++at) {
        if (text[at] == separator && digit(text[at - 1]) && digit(text[at + 1])) {
            text[at] = '.';
        }
    }
    return text;
}

std::string designationText(double value) {
#if __cpp_lib_to_chars >= 201611L
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
#else
    // A standard library without floating-point to_chars (WebAssembly's): the fewest significant
    // digits of the C library's exact printf that read back as the same double, written as
    // to_chars writes them. The decimal point there is always ".". Read back by our own
    // correctly rounded reader, as strtod would: the C library's strtod brings its long double
    // arithmetic into the page's module (14 KB).
    std::array<char, 40> scientific{}; // "-d.ddddddddddddddddde+XXX"
    for (int precision = 0; precision <= 17; ++precision) {
        std::snprintf(scientific.data(), scientific.size(), "%.*e", precision, value);
        const auto read = numtext::decimalToDouble(scientific.data());
        if (read.inRange && read.value == value)
            break;
    }
    const std::string text(scientific.data());
    const std::string sign = text.front() == '-' ? "-" : "";
    const std::size_t e = text.find('e');
    std::string digits = text.substr(sign.size(), e - sign.size());
    if (digits.size() > 1)
        digits.erase(1, 1); // the decimal point
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0")
        return sign + "0";
    const int exponent = std::atoi(text.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());

    // Whichever of the fixed and the scientific form is shorter, the fixed one on a tie; a
    // whole number in fixed form shows all of its digits, as to_chars does.
    std::string fixed;
    if (exponent < 0) {
        fixed = "0." + std::string(-exponent - 1, '0') + digits;
    } else if (count <= exponent + 1) {
        std::array<char, 400> whole{};
        std::snprintf(whole.data(), whole.size(), "%.0f", std::fabs(value));
        fixed = whole.data();
    } else {
        fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    std::array<char, 8> exponentText{};
    std::snprintf(exponentText.data(), exponentText.size(), "e%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    const std::string scientificForm =
        digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + exponentText.data();
    return sign + (fixed.size() <= scientificForm.size() ? fixed : scientificForm);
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
    return withSeparator(text);
}

std::string shortestText(double value) {
    return withSeparator(designationText(value));
}

} // namespace tavrino::tyre
