#include "exact/exact_value.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

namespace tavrino::exact {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the model reads long double as the x87 extended format");

ExactValue ExactValue::integer(std::int64_t value) {
    ExactValue result;
    result.negative = value < 0;
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    result.mantissa = BigUnsigned(magnitude);
    return result;
}

ExactValue ExactValue::of(long double value) {
    // The x87 layout: a 64-bit significand with its integer bit, then sign and a 15-bit
    // biased exponent; a zero exponent field scales like the smallest normal one.
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, 8);
    const unsigned signAndExponent = bytes[8] | (unsigned{bytes[9]} << 8);
    const int biased = static_cast<int>(signAndExponent & 0x7FFF);
    assert(biased != 0x7FFF && "infinities and NaNs have no exact value");
    ExactValue result;
    result.negative = (signAndExponent & 0x8000) != 0;
    result.mantissa = BigUnsigned(significand);
    result.exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
    return result;
}

long double ExactValue::toLongDouble() const {
    assert(mantissa.bitLength() <= 64);
    const long double magnitude =
        std::ldexp(static_cast<long double>(mantissa.low64()), static_cast<int>(exponent));
    return negative ? -magnitude : magnitude;
}

double ExactValue::toDouble() const {
    const long double value = toLongDouble();
    assert(identical(of(static_cast<double>(value)), *this));
    return static_cast<double>(value);
}

float ExactValue::toFloat() const {
    const long double value = toLongDouble();
    assert(identical(of(static_cast<float>(value)), *this));
    return static_cast<float>(value);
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
