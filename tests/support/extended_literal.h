#pragma once

#include "numtext/extended.h"
#include "numtext/internal/uint128.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace tavrino::testing {

using numtext::Extended;
using numtext::Uint128;

// An extended value written as a hexadecimal floating-point literal ("-0xc.cdp-7"), exactly;
// the same on every machine, whatever its long double is.
inline Extended hexExtended(std::string_view text) {
    const bool negative = text.front() == '-';
    std::size_t i = text.find('x') + 1;
    Uint128 mantissa;
    int exponent = 0;
    bool afterPoint = false;
    for (; text[i] != 'p'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        const char c = text[i];
        const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        mantissa = (mantissa << 4) + Uint128{static_cast<std::uint64_t>(digit)};
        if (afterPoint)
            exponent -= 4;
    }
    exponent += std::stoi(std::string(text.substr(i + 1)));
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (mantissa == Uint128{})
        return Extended::fromBits(sign, 0);
    // Down to 64 bits without losing any, then up until the integer bit is set.
    while (mantissa.high() != 0) {
        EXPECT_EQ(mantissa.low() & 1, 0u) << text << " has more than 64 significant bits";
        mantissa = mantissa >> 1;
        ++exponent;
    }
    const int leadingZeros = std::countl_zero(mantissa.low());
    std::uint64_t significand = mantissa.low() << leadingZeros;
    int biased = exponent + 63 - leadingZeros + 16383;
    if (biased <= 0) { // subnormal: the significand loses its integer bit
        EXPECT_EQ(significand & ((std::uint64_t{1} << (1 - biased)) - 1), 0u) << text;
        significand >>= 1 - biased;
        biased = 0;
    }
    return Extended::fromBits(sign | static_cast<std::uint16_t>(biased), significand);
}

} // namespace tavrino::testing
