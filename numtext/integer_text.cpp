#include "numtext/integer_text.h"

#include "numtext/errors.h"

namespace tavrino::numtext {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> tryReadInteger(std::string_view text) {
    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && text[i] == ' ') // blanks only; a tab or a full-width space is no blank
        ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    std::size_t hexStart = i;
    if (i < end && (text[i] == '$' || text[i] == 'x' || text[i] == 'X'))
        hexStart = i + 1;
    else if (i + 1 < end && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        hexStart = i + 2;

    if (hexStart != i) {
        // Hexadecimal: at most 32 bits, read as two's complement; "-" negates with wrap-around.
        if (hexStart == end)
            return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t k = hexStart; k < end; ++k) {
            const int digit = hexDigit(text[k]);
            if (digit < 0 || value > 0x0FFFFFFFu)
                return std::nullopt;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        if (negative)
            value = 0u - value;
        return static_cast<std::int32_t>(value);
    }

    if (i == end)
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t k = i; k < end; ++k) {
        const char c = text[k];
        // 214748364 is the largest value that takes one more digit without leaving 32 bits.
        if (c < '0' || c > '9' || value > 214748364u)
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (negative) {
        if (value > 2147483648u)
            return std::nullopt;
        return static_cast<std::int32_t>(0u - value);
    }
    if (value > 2147483647u)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t readInteger(std::string_view text) {
    if (const auto value = tryReadInteger(text))
        return *value;
    throw EConvertError::notInteger(text);
}

} // namespace tavrino::numtext
