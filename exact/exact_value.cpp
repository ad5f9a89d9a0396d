#include "exact/exact_value.h"

#include <cassert>
#include <cstring>
#include <utility>

namespace tavrino::exact {

namespace {

// ±significand × 2^exponent from a binary format's fields: the biased exponent, the fraction
// bits (with the integer bit where the format stores it), the bias and the exponent of the
// fraction's last bit. A zero biased exponent scales like the smallest normal one.
ExactValue fromFields(bool negative, int biased, std::uint64_t significand, int implicitBit,
                      int bias, int fractionBits) {
    if (biased != 0 && implicitBit >= 0)
        significand |= std::uint64_t{1} << implicitBit;
    ExactValue result;
    result.negative = negative;
    result.mantissa = BigUnsigned(significand);
    result.exponent = (biased == 0 ? 1 : biased) - bias - fractionBits;
    return result;
}

// The fields of an exact value in a format with these limits: the biased exponent and the
// significand with its integer bit.
std::pair<int, std::uint64_t> toFields(const ExactValue& value, int precision, int bias) {
    assert(value.mantissa.bitLength() <= precision || value.isZero());
    if (value.isZero())
        return {0, 0};
    // Normalize so the significand has exactly `precision` bits, or fewer at the subnormal step.
    std::int64_t exponent = value.exponent;
    BigUnsigned mantissa = value.mantissa;
    const std::int64_t minExponent = 1 - bias - (precision - 1);
    const std::int64_t shift =
        std::min<std::int64_t>(precision - mantissa.bitLength(), exponent - minExponent);
    assert(shift >= 0);
    mantissa = mantissa.shiftedLeft(shift);
    exponent -= shift;
    const bool subnormal = mantissa.bitLength() < precision;
    const int biased = subnormal ? 0 : static_cast<int>(exponent + bias + (precision - 1));
    return {biased, mantissa.low64()};
}

} // namespace

ExactValue ExactValue::integer(std::int64_t value) {
    ExactValue result;
    result.negative = value < 0;
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    result.mantissa = BigUnsigned(magnitude);
    return result;
}

ExactValue ExactValue::ofExtended(std::uint16_t signAndExponent, std::uint64_t significand) {
    const int biased = signAndExponent & 0x7FFF;
    assert(biased != 0x7FFF && "infinities and NaNs have no exact value");
    return fromFields((signAndExponent & 0x8000) != 0, biased, significand, -1, 16383, 63);
}

ExactValue ExactValue::of(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    assert(biased != 0x7FF && "infinities and NaNs have no exact value");
    return fromFields((bits >> 63) != 0, biased, bits & ((std::uint64_t{1} << 52) - 1), 52, 1023,
                      52);
}

ExactValue ExactValue::of(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    assert(biased != 0xFF && "infinities and NaNs have no exact value");
    return fromFields((bits >> 31) != 0, biased, bits & ((std::uint32_t{1} << 23) - 1), 23, 127,
                      23);
}

ExactValue::ExtendedBits ExactValue::toExtended() const {
    const auto [biased, significand] = toFields(*this, 64, 16383);
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand};
}

double ExactValue::toDouble() const {
    const auto [biased, significand] = toFields(*this, 53, 1023);
    const std::uint64_t bits = (std::uint64_t{negative} << 63) |
                               (static_cast<std::uint64_t>(biased) << 52) |
                               (significand & ((std::uint64_t{1} << 52) - 1));
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

float ExactValue::toFloat() const {
    const auto [biased, significand] = toFields(*this, 24, 127);
    const std::uint32_t bits = (std::uint32_t{negative} << 31) |
                               (static_cast<std::uint32_t>(biased) << 23) |
                               static_cast<std::uint32_t>(significand & ((1u << 23) - 1));
    float result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

std::string ExactValue::describe() const {
    return std::string(negative ? "-" : "+") + mantissa.toDecimal() + "*2^" +
           std::to_string(exponent);
}

namespace {

// Both mantissas over the smaller exponent.
void align(const ExactValue& a, const ExactValue& b, BigUnsigned& ma, BigUnsigned& mb,
           std::int64_t& exponent) {
    exponent = std::min(a.exponent, b.exponent);
    ma = a.mantissa.shiftedLeft(a.exponent - exponent);
    mb = b.mantissa.shiftedLeft(b.exponent - exponent);
}

} // namespace

bool identical(const ExactValue& a, const ExactValue& b) {
    return a.negative == b.negative && compare(a, b) == 0;
}

int compare(const ExactValue& a, const ExactValue& b) {
    if (a.isZero() && b.isZero())
        return 0;
    const bool aNegative = a.negative && !a.isZero();
    const bool bNegative = b.negative && !b.isZero();
    if (aNegative != bNegative)
        return aNegative ? -1 : 1;
    BigUnsigned ma, mb;
    std::int64_t exponent = 0;
    align(a, b, ma, mb, exponent);
    const int magnitude = tavrino::exact::compare(ma, mb);
    return aNegative ? -magnitude : magnitude;
}

ExactValue negate(ExactValue a) {
    a.negative = !a.negative;
    return a;
}

ExactValue add(const ExactValue& a, const ExactValue& b) {
    if (a.isZero() && b.isZero()) {
        ExactValue zero;
        zero.negative = a.negative && b.negative; // under round to nearest, -0 + -0 only
        return zero;
    }
    if (a.isZero())
        return b;
    if (b.isZero())
        return a;
    BigUnsigned ma, mb;
    ExactValue result;
    align(a, b, ma, mb, result.exponent);
    if (a.negative == b.negative) {
        result.negative = a.negative;
        result.mantissa = ma + mb;
    } else if (tavrino::exact::compare(ma, mb) >= 0) {
        result.negative = a.negative;
        result.mantissa = ma - mb;
    } else {
        result.negative = b.negative;
        result.mantissa = mb - ma;
    }
    if (result.mantissa.isZero())
        result.negative = false; // an exact cancellation is +0 under round to nearest
    return result;
}

ExactValue subtract(const ExactValue& a, const ExactValue& b) {
    return add(a, negate(b));
}

ExactValue multiply(const ExactValue& a, const ExactValue& b) {
    ExactValue result;
    result.negative = a.negative != b.negative;
    result.mantissa = a.mantissa * b.mantissa;
    result.exponent = a.exponent + b.exponent;
    return result;
}

namespace {

Rounded roundMantissa(bool negative, const BigUnsigned& m, std::int64_t e, const Format& format) {
    Rounded result;
    result.value.negative = negative;
    if (m.isZero())
        return result;
    const std::int64_t top = e + m.bitLength() - 1;
    const std::int64_t quantum = std::max(top - (format.precision - 1), format.minQuantum);
    if (quantum <= e) {
        result.value.mantissa = m;
        result.value.exponent = e;
    } else {
        const std::int64_t shift = quantum - e;
        BigUnsigned kept = m.shiftedRight(shift);
        const bool half = m.bit(shift - 1);
        const bool rest = m.anyBitBelow(shift - 1);
        if (half && (rest || kept.bit(0)))
            kept = kept + BigUnsigned(1);
        result.value.mantissa = kept;
        result.value.exponent = quantum;
    }
    if (!result.value.mantissa.isZero()) {
        const std::int64_t roundedTop =
            result.value.exponent + result.value.mantissa.bitLength() - 1;
        result.overflow = roundedTop > format.maxExponent;
    }
    return result;
}

} // namespace

Rounded round(const ExactValue& value, const Format& format) {
    return roundMantissa(value.negative, value.mantissa, value.exponent, format);
}

Rounded roundedQuotient(const ExactValue& a, const ExactValue& b, const Format& format) {
    assert(!b.isZero());
    const bool negative = a.negative != b.negative;
    if (a.isZero()) {
        Rounded zero;
        zero.value.negative = negative;
        return zero;
    }
    // Scale the dividend so that the quotient has at least precision + 2 bits; the remainder
    // then only decides the sticky bit below the rounding position.
    const std::int64_t shift = std::max<std::int64_t>(
        0, format.precision + 3 + b.mantissa.bitLength() - a.mantissa.bitLength());
    BigUnsigned quotient, remainder;
    BigUnsigned::divide(a.mantissa.shiftedLeft(shift), b.mantissa, quotient, remainder);
    // One extra bit below the quotient stands for the remainder: it can only break a tie.
    const BigUnsigned sticky(remainder.isZero() ? 0 : 1);
    return roundMantissa(negative, quotient.shiftedLeft(1) + sticky,
                         a.exponent - b.exponent - shift - 1, format);
}

} // namespace tavrino::exact
