#include "numtext/real_text.h"

#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "numtext/extended_constants.h"
#include "numtext/internal/real_text_form.h"

#include <cstdint>

namespace tavrino::numtext {

std::optional<Extended> tryReadReal(std::string_view text) {
    const auto form = scanRealText(text, decimalSeparator(), ExponentDigits::upTo500);
    if (!form)
        return std::nullopt;

    // v = v * 10 + digit, each step rounded to the 64-bit significand. Up to 19 digits every
    // value is an integer below 2^64, exact both in 64 bits and in the extended format, so
    // they are gathered as an integer first.
    std::uint64_t head = 0;
    int headDigits = 0;
    Extended value = 0;
    bool inHead = true;
    auto take = [&](std::string_view digits) {
        for (const char c : digits) {
            const int digit = c - '0';
            if (inHead) {
                head = head * 10 + static_cast<std::uint64_t>(digit);
                if (++headDigits == 19) {
                    value = head;
                    inHead = false;
                }
            } else {
                value = value * 10 + digit;
                // An infinity stays infinite whatever digits follow: the text is rejected.
                if (isInfinite(value))
                    return;
            }
        }
    };
    take(form->integerDigits);
    take(form->fractionDigits);
    if (inHead)
        value = head;
    if (isInfinite(value))
        return std::nullopt;

    const std::int64_t power =
        form->exponent - static_cast<std::int64_t>(form->fractionDigits.size());
    if (power <= -5120) {
        value = 0;
    } else if (power != 0) {
        const std::int64_t magnitude = power < 0 ? -power : power;
        const auto a = static_cast<std::size_t>(magnitude % 32);
        const auto b = static_cast<std::size_t>(magnitude / 32 % 16);
        const auto c = static_cast<std::size_t>(magnitude / 512);
        // Each factor and each step rounds to the 64-bit significand; an overflow gives an
        // infinity, which no later step turns back into a finite value.
        if (power > 0) {
            value *= powersOfTen[a];
            if (b != 0)
                value *= powersOfTenBy32[b];
            if (c != 0)
                value *= powersOfTenBy512[c];
        } else {
            value /= powersOfTen[a];
            if (b != 0)
                value /= powersOfTenBy32[b];
            if (c != 0)
                value /= powersOfTenBy512[c];
        }
        if (isInfinite(value))
            return std::nullopt;
    }
    return form->negative ? -value : value;
}

Extended readReal(std::string_view text) {
    if (const auto value = tryReadReal(text))
        return *value;
    throw EConvertError::notReal(text);
}

} // namespace tavrino::numtext
