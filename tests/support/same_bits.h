#pragma once

#include "numtext/extended.h"

#include <cstddef>
#include <cstring>
#include <limits>

// Bit-for-bit equality of two floating-point values: tells -0 from +0 and sees every bit of the
// significand. Free of any test framework, so the fuzz targets use it too.
namespace tavrino::testing {

// The bytes that hold a value. The x87 extended format (64-bit significand) fills 10 bytes and
// leaves the padding after them undefined; other formats fill the whole object.
template <typename Real>
inline constexpr std::size_t valueBytes = std::numeric_limits<Real>::digits == 64 &&
                                                  std::numeric_limits<Real>::radix == 2
                                              ? 10
                                              : sizeof(Real);

template <typename Real> bool sameBits(Real a, Real b) {
    return std::memcmp(&a, &b, valueBytes<Real>) == 0;
}

// Extended values by their format's fields, whichever type carries them.
inline bool sameBits(numtext::Extended a, numtext::Extended b) {
    return a.signAndExponent() == b.signAndExponent() && a.significand() == b.significand();
}

} // namespace tavrino::testing
