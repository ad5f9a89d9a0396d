#include "numtext/soft_extended.h"

#include "numtext/internal/uint128.h"

#include <bit>
#include <cstring>
#include <utility>

namespace tavrino::numtext {

namespace {

constexpr std::uint64_t topBit = std::uint64_t{1} << 63;
constexpr std::uint16_t signBit = 0x8000;
constexpr int extendedBias = 16383;

// A binary format: significand bits, and the exponents of the leading bit of its normal values.
struct Format {
    int precision;
    int minExponent;
    int maxExponent;
};
constexpr Format extendedFormat{64, -16382, 16383};
constexpr Format doubleFormat{53, -1022, 1023};
constexpr Format singleFormat{24, -126, 127};

// An exact or nearly exact result before rounding: bits · 2^(exponent − 127) with the top bit
// of bits set, so the value lies in [2^exponent, 2^(exponent + 1)). Bits shifted out below are
// kept as a sticky 1 in the last place, far below any rounding point.
struct Unrounded {
    bool negative;
    int exponent;
    Uint128 bits;
};

// A rounded finite value: significand · 2^(exponent − precision + 1). A subnormal has the
// format's smallest exponent and a significand below 2^(precision − 1); zero has significand 0.
struct Rounded {
    bool negative;
    bool infinite;
    int exponent;
    std::uint64_t significand;
};

// Shifts right by any count, keeping whether nonzero bits fell off as the last bit.
Uint128 shiftRightSticky(Uint128 bits, int places) {
    if (places <= 0)
        return bits;
    if (places >= 128)
        return Uint128{bits == Uint128{} ? 0u : 1u};
    const Uint128 shifted = bits >> places;
    const bool lost = (bits & ((Uint128{1} << places) - Uint128{1})) != Uint128{};
    return lost ? Uint128{shifted.high(), shifted.low() | 1} : shifted;
}

// Once to nearest, ties to even, at the format's precision or, below its normal range, at its
// subnormal step. Beyond the largest finite value the result is an infinity.
Rounded round(const Unrounded& value, const Format& format) {
    int exponent = value.exponent;
    int drop = 128 - format.precision; // at least 64
    if (exponent < format.minExponent) {
        const int below = format.minExponent - exponent;
        drop += below > 128 ? 128 : below;
        exponent = format.minExponent;
    }
    const int shift = drop - 64; // the kept bits come from the high half alone
    const std::uint64_t high = value.bits.high();
    const std::uint64_t low = value.bits.low();
    std::uint64_t kept;
    bool half;
    bool sticky;
    if (shift == 0) {
        kept = high;
        half = (low >> 63) != 0;
        sticky = (low << 1) != 0;
    } else if (shift < 64) {
        kept = high >> shift;
        half = ((high >> (shift - 1)) & 1) != 0;
        sticky = (high & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0 || low != 0;
    } else if (shift == 64) {
        kept = 0;
        half = (high >> 63) != 0;
        sticky = (high << 1) != 0 || low != 0;
    } else {
        kept = 0;
        half = false;
        sticky = true;
    }
    if (half && (sticky || (kept & 1) != 0)) {
        ++kept;
        const std::uint64_t carried =
            format.precision == 64 ? 0 : std::uint64_t{1} << format.precision;
        if (kept == carried) { // a carry out of the top: 1.111… became 10.000…
            kept = std::uint64_t{1} << (format.precision - 1);
            ++exponent;
        }
    }
    return {value.negative, exponent > format.maxExponent, exponent, kept};
}

// A finite nonzero extended value with its significand normalized, whatever its encoding.
struct Unpacked {
    bool negative;
    int exponent; // of the top bit of the significand
    std::uint64_t significand;
};

Unpacked unpack(SoftExtended value) {
    const bool negative = (value.signAndExponent() & signBit) != 0;
    const int biased = value.signAndExponent() & 0x7FFF;
    std::uint64_t significand = value.significand();
    int exponent = (biased == 0 ? 1 : biased) - extendedBias;
    const int leadingZeros = std::countl_zero(significand);
    significand <<= leadingZeros;
    exponent -= leadingZeros;
    return {negative, exponent, significand};
}

bool isZero(SoftExtended value) {
    return (value.signAndExponent() & 0x7FFF) == 0 && value.significand() == 0;
}

std::uint16_t signOf(bool negative) {
    return negative ? signBit : 0;
}

SoftExtended zero(bool negative) {
    return SoftExtended::fromBits(signOf(negative), 0);
}

SoftExtended infinity(bool negative) {
    return SoftExtended::fromBits(signOf(negative) | 0x7FFF, topBit);
}

// The x87 unit's answer to an invalid operation: the negative quiet NaN it calls indefinite.
SoftExtended indefinite() {
    return SoftExtended::fromBits(signBit | 0x7FFF, topBit | (topBit >> 1));
}

// A NaN operand comes back quiet.
SoftExtended quieted(SoftExtended nan) {
    return SoftExtended::fromBits(nan.signAndExponent(), nan.significand() | (topBit >> 1));
}

SoftExtended toExtended(const Unrounded& value) {
    const Rounded rounded = round(value, extendedFormat);
    if (rounded.infinite)
        return infinity(rounded.negative);
    const bool subnormal = (rounded.significand & topBit) == 0;
    const int biased = subnormal ? 0 : rounded.exponent + extendedBias;
    return SoftExtended::fromBits(signOf(rounded.negative) | static_cast<std::uint16_t>(biased),
                                  rounded.significand);
}

// The bits of a double or single: sign, biased exponent and fraction without the integer bit.
template <typename Bits>
Bits packNarrow(const Rounded& rounded, const Format& format, int fractionBits, int bias) {
    const Bits sign = Bits{rounded.negative} << (sizeof(Bits) * 8 - 1);
    const Bits maxBiased = (Bits{1} << (sizeof(Bits) * 8 - 1 - fractionBits)) - 1;
    if (rounded.infinite)
        return sign | (maxBiased << fractionBits);
    const std::uint64_t integerBit = std::uint64_t{1} << (format.precision - 1);
    const bool subnormal = (rounded.significand & integerBit) == 0;
    const Bits biased = subnormal ? 0 : static_cast<Bits>(rounded.exponent + bias);
    return sign | (biased << fractionBits) |
           static_cast<Bits>(rounded.significand & (integerBit - 1));
}

template <typename Narrow, typename Bits>
Narrow toNarrow(SoftExtended value, const Format& format, int fractionBits, int bias) {
    Bits bits;
    const bool negative = (value.signAndExponent() & signBit) != 0;
    if (isNaN(value)) {
        // Quiet, with the top fraction bits of the payload.
        const Bits maxBiased = (Bits{1} << (sizeof(Bits) * 8 - 1 - fractionBits)) - 1;
        bits = (Bits{negative} << (sizeof(Bits) * 8 - 1)) | (maxBiased << fractionBits) |
               static_cast<Bits>((value.significand() << 1) >> (64 - fractionBits)) |
               (Bits{1} << (fractionBits - 1));
    } else if (isInfinite(value)) {
        bits = packNarrow<Bits>({negative, true, 0, 0}, format, fractionBits, bias);
    } else if (isZero(value)) {
        bits =
            packNarrow<Bits>({negative, false, format.minExponent, 0}, format, fractionBits, bias);
    } else {
        const Unpacked u = unpack(value);
        const Rounded rounded = round({u.negative, u.exponent, Uint128{u.significand, 0}}, format);
        bits = packNarrow<Bits>(rounded, format, fractionBits, bias);
    }
    Narrow narrow;
    std::memcpy(&narrow, &bits, sizeof narrow);
    return narrow;
}

// A double or single, exactly.
template <typename Bits> SoftExtended fromNarrow(Bits bits, int fractionBits, int bias) {
    constexpr int width = sizeof(Bits) * 8;
    const bool negative = (bits >> (width - 1)) != 0;
    const Bits maxBiased = (Bits{1} << (width - 1 - fractionBits)) - 1;
    const int biased = static_cast<int>((bits >> fractionBits) & maxBiased);
    const std::uint64_t fraction = bits & ((Bits{1} << fractionBits) - 1);
    if (biased == static_cast<int>(maxBiased)) {
        if (fraction == 0)
            return infinity(negative);
        return SoftExtended::fromBits(signOf(negative) | 0x7FFF,
                                      topBit | (topBit >> 1) | (fraction << (63 - fractionBits)));
    }
    if (biased == 0 && fraction == 0)
        return zero(negative);
    // Normal or subnormal, always normal in the wider format.
    std::uint64_t significand =
        (biased == 0 ? fraction : fraction | (std::uint64_t{1} << fractionBits))
        << (63 - fractionBits);
    int exponent = (biased == 0 ? 1 : biased) - bias;
    const int leadingZeros = std::countl_zero(significand);
    significand <<= leadingZeros;
    exponent -= leadingZeros;
    return SoftExtended::fromBits(
        signOf(negative) | static_cast<std::uint16_t>(exponent + extendedBias), significand);
}

} // namespace

SoftExtended SoftExtended::fromUnsigned(std::uint64_t value) {
    if (value == 0)
        return {};
    const int leadingZeros = std::countl_zero(value);
    return fromBits(static_cast<std::uint16_t>(63 - leadingZeros + extendedBias),
                    value << leadingZeros);
}

SoftExtended SoftExtended::fromSigned(std::int64_t value) {
    if (value >= 0)
        return fromUnsigned(static_cast<std::uint64_t>(value));
    return -fromUnsigned(0 - static_cast<std::uint64_t>(value));
}

SoftExtended::SoftExtended(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    *this = fromNarrow<std::uint64_t>(bits, 52, 1023);
}

SoftExtended::SoftExtended(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    *this = fromNarrow<std::uint32_t>(bits, 23, 127);
}

SoftExtended::operator double() const {
    return toNarrow<double, std::uint64_t>(*this, doubleFormat, 52, 1023);
}

SoftExtended::operator float() const {
    return toNarrow<float, std::uint32_t>(*this, singleFormat, 23, 127);
}

SoftExtended operator+(SoftExtended a, SoftExtended b) {
    if (isNaN(a))
        return quieted(a);
    if (isNaN(b))
        return quieted(b);
    const bool negativeA = (a.signAndExponent() & signBit) != 0;
    const bool negativeB = (b.signAndExponent() & signBit) != 0;
    if (isInfinite(a) || isInfinite(b)) {
        if (isInfinite(a) && isInfinite(b) && negativeA != negativeB)
            return indefinite();
        return isInfinite(a) ? a : b;
    }
    if (isZero(a) && isZero(b))
        return zero(negativeA && negativeB);
    if (isZero(a))
        return b;
    if (isZero(b))
        return a;

    Unpacked x = unpack(a);
    Unpacked y = unpack(b);
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand))
        std::swap(x, y); // |x| >= |y|
    const Uint128 larger{x.significand, 0};
    const Uint128 smaller = shiftRightSticky(Uint128{y.significand, 0}, x.exponent - y.exponent);
    if (x.negative == y.negative) {
        Uint128 sum = larger + smaller;
        int exponent = x.exponent;
        if (sum < larger) { // carried out of 128 bits
            sum = shiftRightSticky(sum, 1);
            sum = Uint128{sum.high() | topBit, sum.low()};
            ++exponent;
        }
        return toExtended({x.negative, exponent, sum});
    }
    const Uint128 difference = larger - smaller;
    if (difference == Uint128{})
        return zero(false);
    const int leadingZeros = difference.high() != 0 ? std::countl_zero(difference.high())
                                                    : 64 + std::countl_zero(difference.low());
    return toExtended({x.negative, x.exponent - leadingZeros, difference << leadingZeros});
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
    if (isNaN(a))
        return quieted(a);
    if (isNaN(b))
        return quieted(b);
    const bool negative = ((a.signAndExponent() ^ b.signAndExponent()) & signBit) != 0;
    if (isInfinite(a) || isInfinite(b)) {
        if (isZero(a) || isZero(b))
            return indefinite();
        return infinity(negative);
    }
    if (isZero(a) || isZero(b))
        return zero(negative);
    const Unpacked x = unpack(a);
    const Unpacked y = unpack(b);
    const Uint128 product = Uint128::product(x.significand, y.significand);
    if ((product.high() & topBit) != 0)
        return toExtended({negative, x.exponent + y.exponent + 1, product});
    return toExtended({negative, x.exponent + y.exponent, product << 1});
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
    if (isNaN(a))
        return quieted(a);
    if (isNaN(b))
        return quieted(b);
    const bool negative = ((a.signAndExponent() ^ b.signAndExponent()) & signBit) != 0;
    if (isInfinite(a))
        return isInfinite(b) ? indefinite() : infinity(negative);
    if (isInfinite(b))
        return zero(negative);
    if (isZero(b))
        return isZero(a) ? indefinite() : infinity(negative);
    if (isZero(a))
        return zero(negative);

    const Unpacked x = unpack(a);
    const Unpacked y = unpack(b);
    // 64 quotient bits and a rounding bit; the remainder decides the sticky bit.
    std::uint64_t quotient;
    std::uint64_t roundBits;
    int exponent;
    if (x.significand < y.significand) {
        // x · 2^64 / y lies in [2^63, 2^64); half the divisor splits the remainder.
        const auto [q, r] = Uint128{x.significand, 0}.dividedBy(y.significand);
        quotient = q;
        const bool atLeastHalf = r >= y.significand - r;
        const bool beyondHalf = atLeastHalf ? r != y.significand - r : r != 0;
        roundBits = (atLeastHalf ? topBit : 0) | (beyondHalf ? 1 : 0);
        exponent = x.exponent - y.exponent - 1;
    } else {
        // The quotient is 1.xxx: its leading 1 and then (x − y) · 2^64 / y.
        const auto [q, r] = Uint128{x.significand - y.significand, 0}.dividedBy(y.significand);
        quotient = topBit | (q >> 1);
        roundBits = ((q & 1) != 0 ? topBit : 0) | (r != 0 ? 1 : 0);
        exponent = x.exponent - y.exponent;
    }
    return toExtended({negative, exponent, Uint128{quotient, roundBits}});
}

std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    if (isNaN(a) || isNaN(b))
        return std::partial_ordering::unordered;
    if (isZero(a) && isZero(b))
        return std::partial_ordering::equivalent;
    const bool negativeA = (a.signAndExponent() & signBit) != 0;
    const bool negativeB = (b.signAndExponent() & signBit) != 0;
    if (negativeA != negativeB)
        return negativeA ? std::partial_ordering::less : std::partial_ordering::greater;
    // Same sign: magnitudes order as their encodings do (exponent field, then significand).
    const auto magnitude = [](SoftExtended v) {
        return Uint128{static_cast<std::uint64_t>(v.signAndExponent() & 0x7FFF), v.significand()};
    };
    const std::strong_ordering byMagnitude = magnitude(a) <=> magnitude(b);
    if (byMagnitude == std::strong_ordering::equal)
        return std::partial_ordering::equivalent;
    const bool less = (byMagnitude == std::strong_ordering::less) != negativeA;
    return less ? std::partial_ordering::less : std::partial_ordering::greater;
}

} // namespace tavrino::numtext
