#pragma once

#include "exact/big_unsigned.h"

#include <cstdint>
#include <string>

// Exact binary values (±m × 2^e) with explicit rounding into the single, double and extended
// formats: the independent model that the production arithmetic is compared with.
namespace tavrino::exact {

struct ExactValue {
    bool negative = false;
    BigUnsigned mantissa; // zero for ±0
    std::int64_t exponent = 0;

    bool isZero() const { return mantissa.isZero(); }

    static ExactValue integer(std::int64_t value);
    // The exact binary value of a production number (no rounding is involved). An extended
    // value comes as its bits: sign and biased exponent, and the significand with its
    // integer bit.
    static ExactValue ofExtended(std::uint16_t signAndExponent, std::uint64_t significand);
    static ExactValue of(double value);
    static ExactValue of(float value);

    // Back to the production formats; the value must already lie in that format.
    struct ExtendedBits {
        std::uint16_t signAndExponent;
        std::uint64_t significand;
    };
    ExtendedBits toExtended() const;
    double toDouble() const;
    float toFloat() const;

    std::string describe() const; // sign, hexadecimal-free "m*2^e" for failure messages
};

// Same value and sign (so +0 and -0 differ, and so do different values).
bool identical(const ExactValue& a, const ExactValue& b);
// Numeric comparison, -1 / 0 / 1, with -0 equal to +0.
int compare(const ExactValue& a, const ExactValue& b);

ExactValue add(const ExactValue& a, const ExactValue& b);
ExactValue subtract(const ExactValue& a, const ExactValue& b);
ExactValue multiply(const ExactValue& a, const ExactValue& b);
ExactValue negate(ExactValue a);

struct Format {
    int precision;            // significand bits
    std::int64_t maxExponent; // the largest finite value is (2 - 2^(1-precision)) * 2^maxExponent
    std::int64_t minQuantum;  // the exponent of the smallest subnormal
};
inline constexpr Format single{24, 127, -149};
inline constexpr Format doubleFormat{53, 1023, -1074};
inline constexpr Format extended{64, 16383, -16445};

struct Rounded {
    ExactValue value;
    bool overflow = false; // the rounded magnitude lies beyond the format's largest finite value
};

// To nearest, ties to even, once.
Rounded round(const ExactValue& value, const Format& format);
// The quotient a / b (b not zero) rounded once to the format.
Rounded roundedQuotient(const ExactValue& a, const ExactValue& b, const Format& format);

} // namespace tavrino::exact
