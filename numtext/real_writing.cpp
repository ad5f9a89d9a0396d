#include "numtext/real_writing.h"

#include "numtext/decimal_separator.h"

#include <charconv>
#include <cmath>

namespace tavrino::numtext {

std::string writeReal(double value) {
    if (value == 0) // either sign
        return "0";
    // The calculation never writes these (a step that would make one faults first); the
    // general format's own spelling keeps the text readable should one arrive.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    // 18 significant digits of the exact binary value, rounded to nearest, ties to even:
    // "d.ddddddddddddddddde+XX".
    char exact[32];
    const auto written = std::to_chars(exact, exact + sizeof exact, std::fabs(value),
                                       std::chars_format::scientific, 17);
    char digits[18];
    digits[0] = exact[0];
    for (int i = 1; i < 18; ++i)
        digits[i] = exact[i + 1];
    int exponent = 0; // the magnitude is 0.d1d2... times 10^exponent
    {
        const char* p = exact + 20; // after "e"
        const bool negativeExponent = *p == '-';
        int e = 0;
        for (++p; p < written.ptr; ++p)
            e = e * 10 + (*p - '0');
        exponent = (negativeExponent ? -e : e) + 1;
    }

    // Down to 15 digits, half up on the 18: a 16th digit of 5 or more carries into the 15th.
    int count = 15;
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i < 0) {
            digits[0] = '1';
            count = 1;
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;

    const char separator = decimalSeparator();
    std::string text;
    text.reserve(24);
    if (value < 0)
        text += '-';
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            text += '0';
            text += separator;
            text.append(static_cast<std::size_t>(-exponent), '0');
            text.append(digits, static_cast<std::size_t>(count));
        } else if (count <= exponent) {
            text.append(digits, static_cast<std::size_t>(count));
            text.append(static_cast<std::size_t>(exponent - count), '0');
        } else {
            text.append(digits, static_cast<std::size_t>(exponent));
            text += separator;
            text.append(digits + exponent, static_cast<std::size_t>(count - exponent));
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        text += 'E';
        char exponentText[8];
        const auto end =
            std::to_chars(exponentText, exponentText + sizeof exponentText, exponent - 1);
        text.append(exponentText, end.ptr);
    }
    return text;
}

} // namespace tavrino::numtext
