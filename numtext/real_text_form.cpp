#include "numtext/internal/real_text_form.h"

namespace tavrino::numtext {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<RealTextForm> scanRealText(std::string_view text, char separator,
                                         ExponentDigits exponentDigits) {
    constexpr std::int64_t saturated = 1'000'000'000'000'000;
    const std::size_t end = text.size();
    RealTextForm form;
    std::size_t i = 0;
    while (i < end && text[i] == ' ')
        ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        form.negative = text[i] == '-';
        ++i;
    }

    const std::size_t numberStart = i;
    while (i < end && isDigit(text[i]))
        ++i;
    form.integerDigits = text.substr(numberStart, i - numberStart);
    if (i < end && text[i] == separator) {
        const std::size_t fractionStart = ++i;
        while (i < end && isDigit(text[i]))
            ++i;
        form.fractionDigits = text.substr(fractionStart, i - fractionStart);
    }
    if (i == numberStart) // neither a digit nor the separator
        return std::nullopt;

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        std::int64_t exponent = 0;
        if (exponentDigits == ExponentDigits::upTo500) {
            while (i < end && isDigit(text[i]) && exponent < 500)
                exponent = exponent * 10 + (text[i++] - '0');
        } else {
            while (i < end && isDigit(text[i])) {
                exponent = exponent < saturated ? exponent * 10 + (text[i] - '0') : saturated;
                ++i;
            }
        }
        form.exponent = negativeExponent ? -exponent : exponent;
    }

    while (i < end && text[i] == ' ')
        ++i;
    if (i != end)
        return std::nullopt;
    return form;
}

} // namespace tavrino::numtext
