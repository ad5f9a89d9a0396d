#pragma once

#include <compare>
#include <cstdint>

// Unsigned 128-bit integers for exact products of 64-bit significands. GCC and Clang have a
// built-in type for the wide multiplication and division; elsewhere both are done in 32-bit
// halves. The portable forms are always compiled, so a test can compare them with the built-in.
namespace tavrino::numtext {

class Uint128 {
public:
    constexpr Uint128() = default;
    constexpr Uint128(std::uint64_t low) : high_(0), low_(low) {}
    constexpr Uint128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }

    // The full product of two 64-bit numbers.
    static constexpr Uint128 product(std::uint64_t a, std::uint64_t b);
    static constexpr Uint128 portableProduct(std::uint64_t a, std::uint64_t b);

    // Division by a 64-bit divisor above the high half, so the quotient fits in 64 bits.
    struct Division {
        std::uint64_t quotient;
        std::uint64_t remainder;
    };
    Division dividedBy(std::uint64_t divisor) const;
    Division portableDividedBy(std::uint64_t divisor) const;

    friend constexpr Uint128 operator+(Uint128 a, Uint128 b) {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr Uint128 operator-(Uint128 a, Uint128 b) {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
    }
    // The low 128 bits of the product.
    friend constexpr Uint128 operator*(Uint128 a, Uint128 b) {
        const Uint128 lows = product(a.low_, b.low_);
        return {lows.high_ + a.high_ * b.low_ + a.low_ * b.high_, lows.low_};
    }
    // Shifts by 0 to 127 places.
    friend constexpr Uint128 operator<<(Uint128 a, int places) {
        if (places == 0)
            return a;
        if (places >= 64)
            return {a.low_ << (places - 64), 0};
        return {(a.high_ << places) | (a.low_ >> (64 - places)), a.low_ << places};
    }
    friend constexpr Uint128 operator>>(Uint128 a, int places) {
        if (places == 0)
            return a;
        if (places >= 64)
            return {0, a.high_ >> (places - 64)};
        return {a.high_ >> places, (a.low_ >> places) | (a.high_ << (64 - places))};
    }
    friend constexpr Uint128 operator&(Uint128 a, Uint128 b) {
        return {a.high_ & b.high_, a.low_ & b.low_};
    }
    friend constexpr bool operator==(Uint128 a, Uint128 b) = default;
    friend constexpr std::strong_ordering operator<=>(Uint128 a, Uint128 b) {
        if (a.high_ != b.high_)
            return a.high_ <=> b.high_;
        return a.low_ <=> b.low_;
    }

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 BuiltinUint128;

constexpr Uint128 Uint128::product(std::uint64_t a, std::uint64_t b) {
    const BuiltinUint128 p = static_cast<BuiltinUint128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

inline Uint128::Division Uint128::dividedBy(std::uint64_t divisor) const {
    const BuiltinUint128 dividend = (static_cast<BuiltinUint128>(high_) << 64) | low_;
    return {static_cast<std::uint64_t>(dividend / divisor),
            static_cast<std::uint64_t>(dividend % divisor)};
}
#else
constexpr Uint128 Uint128::product(std::uint64_t a, std::uint64_t b) {
    return portableProduct(a, b);
}

inline Uint128::Division Uint128::dividedBy(std::uint64_t divisor) const {
    return portableDividedBy(divisor);
}
#endif

constexpr Uint128 Uint128::portableProduct(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t mask = 0xFFFFFFFF;
    const std::uint64_t lowLow = (a & mask) * (b & mask);
    const std::uint64_t highLow = (a >> 32) * (b & mask);
    const std::uint64_t lowHigh = (a & mask) * (b >> 32);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (highLow & mask) + (lowHigh & mask);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & mask)};
}

inline Uint128::Division Uint128::portableDividedBy(std::uint64_t divisor) const {
    // Restoring division, one quotient bit at a time; the running remainder stays below the
    // divisor, so with its carry bit it never needs more than 65 bits.
    std::uint64_t remainder = high_;
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | ((low_ >> bit) & 1);
        quotient <<= 1;
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
    }
    return {quotient, remainder};
}

} // namespace tavrino::numtext
