#include "numtext/real_text.h"

#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "numtext/real_text_form.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace tavrino::numtext {

namespace {

// Powers of ten as the extended values nearest to them (the compiler rounds each literal
// correctly to the 64-bit significand). 10^0 to 10^27 are exact.
constexpr std::array<long double, 32> unitPowers = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
constexpr std::array<long double, 16> powersOf32 = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                                    1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
                                                    1e384L, 1e416L, 1e448L, 1e480L};
constexpr std::array<long double, 10> powersOf512 = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                                     1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

} // namespace

std::optional<long double> tryReadReal(std::string_view text) {
    const auto form = scanRealText(text, decimalSeparator(), ExponentDigits::upTo500);
    if (!form)
        return std::nullopt;

    // v = v * 10 + digit, each step rounded to the 64-bit significand. Up to 19 digits every
    // value is an integer below 2^64, exact both in 64 bits and in the extended format, so
    // they are gathered as an integer first.
    std::uint64_t head = 0;
    int headDigits = 0;
    long double value = 0;
    bool inHead = true;
    auto take = [&](std::string_view digits) {
        for (const char c : digits) {
            const int digit = c - '0';
            if (inHead) {
                head = head * 10 + static_cast<std::uint64_t>(digit);
                if (++headDigits == 19) {
                    value = static_cast<long double>(head);
                    inHead = false;
                }
            } else {
                value = value * 10 + digit;
            }
        }
    };
    take(form->integerDigits);
    take(form->fractionDigits);
    if (inHead)
        value = static_cast<long double>(head);
    if (std::isinf(value))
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
            value *= unitPowers[a];
            if (b != 0)
                value *= powersOf32[b];
            if (c != 0)
                value *= powersOf512[c];
        } else {
            value /= unitPowers[a];
            if (b != 0)
                value /= powersOf32[b];
            if (c != 0)
                value /= powersOf512[c];
        }
        if (std::isinf(value))
            return std::nullopt;
    }
    return form->negative ? -value : value;
}

long double readReal(std::string_view text) {
    if (const auto value = tryReadReal(text))
        return *value;
    throw EConvertError::notReal(text);
}

} // namespace tavrino::numtext
