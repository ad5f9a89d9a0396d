#pragma once

#include <bit>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>

// The 80-bit extended format on the x87 unit: the same interface as SoftExtended over the
// compiler's `long double`, which on x86-64 with GCC or Clang is that format. The unit runs
// with its masks set, so overflow, division by zero and invalid operations give infinities
// and NaNs, as in the software type. This is the one place that names the hardware type.
namespace tavrino::numtext {

class X87Extended {
public:
    constexpr X87Extended() = default;
    template <std::integral Integer> constexpr X87Extended(Integer value) : value_(value) {}
    constexpr X87Extended(double value) : value_(value) {}
    constexpr X87Extended(float value) : value_(value) {}

    static constexpr X87Extended fromBits(std::uint16_t signAndExponent,
                                          std::uint64_t significand) {
        X87Extended result;
        result.value_ = std::bit_cast<long double>(Layout{significand, signAndExponent, {}});
        return result;
    }
    std::uint16_t signAndExponent() const {
        std::uint16_t bits;
        std::memcpy(&bits, reinterpret_cast<const unsigned char*>(&value_) + 8, sizeof bits);
        return bits;
    }
    std::uint64_t significand() const {
        std::uint64_t bits;
        std::memcpy(&bits, &value_, sizeof bits);
        return bits;
    }

    explicit operator double() const { return static_cast<double>(value_); }
    explicit operator float() const { return static_cast<float>(value_); }

    friend constexpr X87Extended operator-(X87Extended a) { return of(-a.value_); }
    friend constexpr X87Extended operator+(X87Extended a, X87Extended b) {
        return of(a.value_ + b.value_);
    }
    friend constexpr X87Extended operator-(X87Extended a, X87Extended b) {
        return of(a.value_ - b.value_);
    }
    friend constexpr X87Extended operator*(X87Extended a, X87Extended b) {
        return of(a.value_ * b.value_);
    }
    friend constexpr X87Extended operator/(X87Extended a, X87Extended b) {
        return of(a.value_ / b.value_);
    }
    X87Extended& operator+=(X87Extended other) { return *this = *this + other; }
    X87Extended& operator-=(X87Extended other) { return *this = *this - other; }
    X87Extended& operator*=(X87Extended other) { return *this = *this * other; }
    X87Extended& operator/=(X87Extended other) { return *this = *this / other; }

    friend constexpr bool operator==(X87Extended a, X87Extended b) { return a.value_ == b.value_; }
    friend constexpr std::partial_ordering operator<=>(X87Extended a, X87Extended b) {
        return a.value_ <=> b.value_;
    }

    friend X87Extended abs(X87Extended a) { return of(std::fabs(a.value_)); }
    friend bool isNaN(X87Extended a) { return std::isnan(a.value_); }
    friend bool isInfinite(X87Extended a) { return std::isinf(a.value_); }

private:
    struct Layout {
        std::uint64_t significand;
        std::uint16_t signAndExponent;
        std::uint16_t padding[3];
    };
    static_assert(sizeof(Layout) == sizeof(long double));

    static constexpr X87Extended of(long double value) {
        X87Extended result;
        result.value_ = value;
        return result;
    }

    long double value_ = 0;
};

} // namespace tavrino::numtext
