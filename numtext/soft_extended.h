#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

// The 80-bit extended format in software: sign, 15-bit biased exponent and a 64-bit
// significand with its integer bit, laid out as the x87 unit stores it. Every operation rounds
// its exact result once, to nearest even, with subnormal results rounded at their own step;
// like the unit with overflow, division by zero and invalid operation masked, an overflow
// gives an infinity and an invalid operation a NaN. The calculation tests for those itself.
namespace tavrino::numtext {

class SoftExtended {
public:
    constexpr SoftExtended() = default;
    template <std::signed_integral Integer>
    SoftExtended(Integer value) : SoftExtended(fromSigned(value)) {}
    template <std::unsigned_integral Integer>
    SoftExtended(Integer value) : SoftExtended(fromUnsigned(value)) {}
    SoftExtended(double value);
    SoftExtended(float value);

    // The value with this sign and biased exponent (bit 15 the sign) and this significand.
    static constexpr SoftExtended fromBits(std::uint16_t signAndExponent,
                                           std::uint64_t significand) {
        SoftExtended value;
        value.signAndExponent_ = signAndExponent;
        value.significand_ = significand;
        return value;
    }
    constexpr std::uint16_t signAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }

    // Rounded once to the narrower format, subnormal steps included.
    explicit operator double() const;
    explicit operator float() const;

    friend constexpr SoftExtended operator-(SoftExtended value) {
        value.signAndExponent_ ^= 0x8000;
        return value;
    }
    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + -b; }
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    SoftExtended& operator+=(SoftExtended other) { return *this = *this + other; }
    SoftExtended& operator-=(SoftExtended other) { return *this = *this - other; }
    SoftExtended& operator*=(SoftExtended other) { return *this = *this * other; }
    SoftExtended& operator/=(SoftExtended other) { return *this = *this / other; }

    // NaNs are unordered; -0 equals +0.
    friend bool operator==(SoftExtended a, SoftExtended b) {
        return (a <=> b) == std::partial_ordering::equivalent;
    }
    friend std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);

    friend constexpr SoftExtended abs(SoftExtended value) {
        value.signAndExponent_ &= 0x7FFF;
        return value;
    }
    friend constexpr bool isNaN(SoftExtended value) {
        return (value.signAndExponent_ & 0x7FFF) == 0x7FFF && (value.significand_ << 1) != 0;
    }
    friend constexpr bool isInfinite(SoftExtended value) {
        return (value.signAndExponent_ & 0x7FFF) == 0x7FFF && (value.significand_ << 1) == 0;
    }

private:
    static SoftExtended fromSigned(std::int64_t value);
    static SoftExtended fromUnsigned(std::uint64_t value);

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

} // namespace tavrino::numtext
