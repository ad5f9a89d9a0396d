// The software extended type against the x87 unit, operation by operation: every result must
// have the same bits (any NaN matches any NaN). Besides uniform operands, generators aim at what
// random operands rarely reach: bits shifted out in alignment, division remainders, ties at 64,
// 53 and 24 bits, subnormal results and the overflow thresholds.
#include "numtext/extended_constants.h"
#include "numtext/soft_extended.h"
#include "numtext/x87_extended.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tavrino::numtext {
namespace {

constexpr int operandsPerOperation = 1 << 20;

using Hardware = X87Extended;
using Soft = SoftExtended;

Soft softOf(Hardware value) {
    return Soft::fromBits(value.signAndExponent(), value.significand());
}

template <typename Value> std::string bitsOf(Value value) {
    std::ostringstream out;
    out << std::hex << "0x" << value.signAndExponent() << ":0x" << value.significand();
    return out.str();
}

template <typename Value> bool sameExtended(Value soft, Hardware hardware) {
    if (isNaN(hardware))
        return isNaN(soft);
    return soft.signAndExponent() == hardware.signAndExponent() &&
           soft.significand() == hardware.significand();
}

template <typename Narrow> bool sameNarrow(Narrow soft, Narrow hardware) {
    if (hardware != hardware)
        return soft != soft;
    return std::memcmp(&soft, &hardware, sizeof soft) == 0;
}

class Operands {
public:
    explicit Operands(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t bits() { return engine_(); }
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }

    // A significand with its integer bit whose low bits are often all zeros or all ones, so
    // that sums and products land on ties and carries.
    std::uint64_t significand() {
        std::uint64_t m = bits() | (std::uint64_t{1} << 63);
        switch (between(0, 4)) {
        case 0:
            return m & (~std::uint64_t{0} << between(0, 63)); // trailing zeros
        case 1:
            return m | ~(~std::uint64_t{0} << between(0, 62)); // trailing ones
        default:
            return m;
        }
    }

    // A finite value with its leading bit at 2^exponent (biased range clipped to the format;
    // below it the value is subnormal).
    Hardware finite(int exponent) {
        const bool negative = chance(0.5);
        std::uint64_t m = significand();
        int biased = exponent + 16383;
        if (biased <= 0) {
            const int shift = 1 - biased;
            m = shift >= 64 ? 1 : m >> shift;
            biased = 0;
        }
        if (biased >= 0x7FFF)
            return Hardware::fromBits(negative ? 0xFFFF : 0x7FFF, std::uint64_t{1} << 63);
        return Hardware::fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), m);
    }

    // Any value: mostly moderate exponents, sometimes the extremes, zeros, infinities and NaNs.
    Hardware any() {
        switch (between(0, 19)) {
        case 0:
            return Hardware::fromBits(chance(0.5) ? 0x8000 : 0, 0);
        case 1:
            return Hardware::fromBits(chance(0.5) ? 0xFFFF : 0x7FFF, std::uint64_t{1} << 63);
        case 2:
            return Hardware::fromBits(0x7FFF, (std::uint64_t{3} << 62) | (bits() >> 2));
        case 3:
            return finite(between(-16446, 16383));
        default:
            return finite(between(-80, 80));
        }
    }

    // ±2^exponent: subtracting a little from it moves the rounding point one place down.
    Hardware powerOfTwo(int exponent) {
        const int biased = exponent + 16383;
        if (biased <= 0 || biased >= 0x7FFF)
            return finite(exponent);
        return Hardware::fromBits(static_cast<std::uint16_t>((chance(0.5) ? 0x8000 : 0) | biased),
                                  std::uint64_t{1} << 63);
    }

    // An exponent near the bottom or the top of the extended range, or moderate.
    int edgeExponent() {
        switch (between(0, 2)) {
        case 0:
            return between(-16446 - 3, -16382 + 3);
        case 1:
            return between(16383 - 3, 16383);
        default:
            return between(-64, 64);
        }
    }

    // An odd significand of `width` bits at the top: products of two such of widths adding to
    // 65 end in a tie at 64 bits.
    std::uint64_t oddOfWidth(int width) {
        const std::uint64_t m = (bits() | 1 | (std::uint64_t{1} << (width - 1)));
        return (width == 64 ? m : m & ((std::uint64_t{1} << width) - 1)) << (64 - width);
    }

private:
    std::mt19937_64 engine_;
};

struct Tally {
    int checked = 0;
    int mismatches = 0;
    std::string first;

    // The detail is written only for the first mismatch.
    template <typename Detail> void record(bool same, Detail detail) {
        ++checked;
        if (!same && mismatches++ == 0)
            first = detail();
    }
};

void expectNoMismatch(const Tally& tally, const char* operation) {
    EXPECT_GE(tally.checked, operandsPerOperation) << operation;
    EXPECT_EQ(tally.mismatches, 0) << operation << ": " << tally.mismatches << " of "
                                   << tally.checked << " differ, first " << tally.first;
}

using Binary = std::function<Hardware(Operands&, Hardware)>; // the second operand for a first

void checkBinary(const char* operation, Hardware (*hardware)(Hardware, Hardware),
                 Soft (*soft)(Soft, Soft), const std::vector<Binary>& partners,
                 std::uint64_t seed) {
    Operands operands(seed);
    Tally tally;
    for (int i = 0; i < operandsPerOperation; ++i) {
        const Hardware a = i % 4 == 3   ? operands.powerOfTwo(operands.edgeExponent())
                           : i % 2 == 0 ? operands.any()
                                        : operands.finite(operands.edgeExponent());
        const Hardware b = partners[static_cast<std::size_t>(i) % partners.size()](operands, a);
        const Hardware expected = hardware(a, b);
        const Soft actual = soft(softOf(a), softOf(b));
        tally.record(sameExtended(actual, expected), [&] {
            return bitsOf(a) + " " + operation + " " + bitsOf(b) + ": x87 " + bitsOf(expected) +
                   ", soft " + bitsOf(actual);
        });
    }
    expectNoMismatch(tally, operation);
}

int exponentOf(Hardware value) {
    return (value.signAndExponent() & 0x7FFF) - 16383;
}

// Partners for addition and subtraction: uniform; shifted by 0 to 130 places, so the
// smaller operand's low bits fall below the rounding point; half a unit of the last place;
// the negated operand nearly, for cancellation.
const std::vector<Binary> sumPartners = {
    [](Operands& o, Hardware) { return o.any(); },
    [](Operands& o, Hardware a) { return o.finite(exponentOf(a) - o.between(0, 130)); },
    [](Operands& o, Hardware a) { return o.finite(exponentOf(a) - o.between(60, 68)); },
    [](Operands& o, Hardware a) {
        const auto sign = static_cast<std::uint16_t>(o.chance(0.5) ? 0x8000 : 0);
        const int biased = exponentOf(a) - 64 + 16383;
        return biased > 0 ? Hardware::fromBits(sign | static_cast<std::uint16_t>(biased),
                                               std::uint64_t{1} << 63)
                          : o.any();
    },
    [](Operands& o, Hardware a) {
        return Hardware::fromBits(a.signAndExponent() ^ 0x8000,
                                  a.significand() ^ (o.bits() >> o.between(1, 63)));
    },
    [](Operands& o, Hardware a) { return o.finite(exponentOf(a) - 1); },
    // Just over half a unit below a power of two, of the other sign: the difference is a tie
    // but for the bits shifted out in alignment.
    [](Operands& o, Hardware a) {
        const int biased = exponentOf(a) - o.between(64, 66) + 16383;
        if (biased <= 0)
            return o.any();
        return Hardware::fromBits(
            static_cast<std::uint16_t>(((a.signAndExponent() & 0x8000) ^ 0x8000) | biased),
            (std::uint64_t{1} << 63) | (o.bits() >> o.between(58, 63)));
    },
};

// Partners for multiplication: uniform; odd significands whose product ends in a tie or just
// beside one; exponents that make the product subnormal or overflow.
const std::vector<Binary> productPartners = {
    [](Operands& o, Hardware) { return o.any(); },
    [](Operands& o, Hardware) {
        const int width = o.between(2, 63);
        const auto sign = static_cast<std::uint16_t>(o.chance(0.5) ? 0x8000 : 0);
        return Hardware::fromBits(sign | static_cast<std::uint16_t>(16383 + o.between(-3, 3)),
                                  o.oddOfWidth(width));
    },
    [](Operands& o, Hardware a) { return o.finite(-16382 - exponentOf(a) + o.between(-70, 2)); },
    [](Operands& o, Hardware a) { return o.finite(16383 - exponentOf(a) + o.between(-1, 1)); },
};

// Partners for division: uniform; divisors of the dividend, exactly or but for the last bit,
// so the remainder is zero, tiny or close to the divisor; quotients that land subnormal or at
// the overflow threshold.
const std::vector<Binary> quotientPartners = {
    [](Operands& o, Hardware) { return o.any(); },
    [](Operands& o, Hardware a) {
        // a / q for a short q: the quotient is exact or within a unit of it.
        const std::uint16_t sign = o.chance(0.5) ? 0x8000 : 0;
        const Hardware q = Hardware::fromBits(sign | 0x3FFF, o.oddOfWidth(o.between(1, 20)));
        const Hardware divisor = a / q;
        if (isNaN(divisor) || isInfinite(divisor) || divisor == 0)
            return q;
        // One unit up or down, unless that leaves the format's canonical encodings.
        const std::uint64_t m =
            divisor.significand() + static_cast<std::uint64_t>(o.between(-1, 1));
        if ((m & (std::uint64_t{1} << 63)) == 0 || (divisor.signAndExponent() & 0x7FFF) == 0)
            return divisor;
        return Hardware::fromBits(divisor.signAndExponent(), m);
    },
    [](Operands& o, Hardware a) { return o.finite(exponentOf(a) + 16382 + o.between(-2, 66)); },
    [](Operands& o, Hardware a) { return o.finite(exponentOf(a) - 16383 + o.between(-1, 1)); },
};

TEST(ExtendedAgainstHardware, Addition) {
    checkBinary(
        "+", [](Hardware a, Hardware b) { return a + b; }, [](Soft a, Soft b) { return a + b; },
        sumPartners, 1);
}

TEST(ExtendedAgainstHardware, Subtraction) {
    checkBinary(
        "-", [](Hardware a, Hardware b) { return a - b; }, [](Soft a, Soft b) { return a - b; },
        sumPartners, 2);
}

TEST(ExtendedAgainstHardware, Multiplication) {
    checkBinary(
        "*", [](Hardware a, Hardware b) { return a * b; }, [](Soft a, Soft b) { return a * b; },
        productPartners, 3);
}

TEST(ExtendedAgainstHardware, Division) {
    checkBinary(
        "/", [](Hardware a, Hardware b) { return a / b; }, [](Soft a, Soft b) { return a / b; },
        quotientPartners, 4);
}

TEST(ExtendedAgainstHardware, ComparisonsNegationAndMagnitude) {
    Operands operands(5);
    Tally tally;
    for (int i = 0; i < operandsPerOperation; ++i) {
        const Hardware a = operands.any();
        const Hardware b = i % 4 == 0 ? a : i % 4 == 1 ? -a : operands.any();
        const Soft x = softOf(a);
        const Soft y = softOf(b);
        const bool same = (x == y) == (a == b) && (x < y) == (a < b) && (x <= y) == (a <= b) &&
                          (x > y) == (a > b) && (x >= y) == (a >= b) && sameExtended(-x, -a) &&
                          sameExtended(abs(x), abs(a)) && isNaN(x) == isNaN(a) &&
                          isInfinite(x) == isInfinite(a);
        tally.record(same, [&] { return bitsOf(a) + " against " + bitsOf(b); });
    }
    expectNoMismatch(tally, "comparison");
}

TEST(ExtendedAgainstHardware, FromIntegers) {
    Operands operands(6);
    Tally tally;
    for (int i = 0; i < operandsPerOperation; ++i) {
        const std::uint64_t u = operands.bits() >> operands.between(0, 63);
        const auto s = static_cast<std::int64_t>(operands.chance(0.5) ? u : 0 - u);
        tally.record(sameExtended(Soft(u), Hardware(u)) && sameExtended(Soft(s), Hardware(s)),
                     [&] { return std::to_string(u) + ", " + std::to_string(s); });
    }
    expectNoMismatch(tally, "from integers");
}

TEST(ExtendedAgainstHardware, FromDoubleAndSingle) {
    Operands operands(7);
    Tally tally;
    for (int i = 0; i < operandsPerOperation; ++i) {
        const std::uint64_t bits = operands.bits();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        const auto bits32 = static_cast<std::uint32_t>(bits >> operands.between(0, 32));
        float f;
        std::memcpy(&f, &bits32, sizeof f);
        tally.record(sameExtended(Soft(d), Hardware(d)) && sameExtended(Soft(f), Hardware(f)),
                     [&] { return std::to_string(bits); });
    }
    expectNoMismatch(tally, "from double and single");
}

// Extended values near the places where rounding to double or single is delicate: ties and
// near-ties at 53 and 24 bits, carries across a power of two, subnormal steps, overflow.
Hardware delicateForNarrowing(Operands& o) {
    std::uint64_t m = o.significand();
    switch (o.between(0, 3)) {
    case 0:
        m = (m & ~std::uint64_t{0x7FF}) | static_cast<std::uint64_t>(0x400 + o.between(-1, 1));
        break;
    case 1:
        m = (m & ~std::uint64_t{0xFFFFFFFFFF}) |
            static_cast<std::uint64_t>(0x8000000000 + o.between(-1, 1));
        break;
    case 2:
        m = ~std::uint64_t{0} << o.between(0, 45);
        break;
    default:
        break;
    }
    static constexpr std::array<std::array<int, 2>, 6> ranges = {{
        {127 - 1, 128},   // single overflow
        {1023 - 1, 1024}, // double overflow
        {-152, -125},     // single subnormals and zero
        {-1077, -1021},   // double subnormals and zero
        {-16446, 16383},  // anywhere
        {-40, 40},
    }};
    const auto& range = ranges[static_cast<std::size_t>(o.between(0, 5))];
    const int exponent = o.between(range[0], range[1]);
    const bool negative = o.chance(0.5);
    int biased = exponent + 16383;
    if (biased <= 0) {
        m >>= std::min(63, 1 - biased);
        biased = 0;
    }
    if (o.between(0, 50) == 0)
        return o.any();
    return Hardware::fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), m);
}

template <typename Narrow> void checkNarrowing(const char* operation, std::uint64_t seed) {
    Operands operands(seed);
    Tally tally;
    for (int i = 0; i < operandsPerOperation; ++i) {
        const Hardware value = delicateForNarrowing(operands);
        const auto expected = static_cast<Narrow>(value);
        const auto actual = static_cast<Narrow>(softOf(value));
        tally.record(sameNarrow(actual, expected), [&] { return bitsOf(value); });
    }
    expectNoMismatch(tally, operation);
}

TEST(ExtendedAgainstHardware, ToDouble) {
    checkNarrowing<double>("to double", 8);
}

TEST(ExtendedAgainstHardware, ToSingle) {
    checkNarrowing<float>("to single", 9);
}

// The constants as bit patterns against the compiler's rounding of their literals.
TEST(ExtendedConstants, AreTheNearestValues) {
    auto same = [](Extended constant, long double literal) {
        unsigned char bytes[10];
        std::memcpy(bytes, &literal, sizeof bytes);
        std::uint64_t significand;
        std::uint16_t signAndExponent;
        std::memcpy(&significand, bytes, 8);
        std::memcpy(&signAndExponent, bytes + 8, 2);
        return sameExtended(constant, Hardware::fromBits(signAndExponent, significand));
    };
    const long double ones[32] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                  1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
                                  1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
    const long double by32[16] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
                                  1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
    const long double by512[10] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                   1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};
    for (std::size_t i = 0; i < 32; ++i)
        EXPECT_TRUE(same(powersOfTen[i], ones[i])) << "1e" << i;
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_TRUE(same(powersOfTenBy32[i], by32[i])) << "1e" << 32 * i;
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_TRUE(same(powersOfTenBy512[i], by512[i])) << "1e" << 512 * i;
    EXPECT_TRUE(same(tenThousandth, 1e-4L));
    EXPECT_TRUE(same(singleOverflow, 0x1.ffffffp+127L));
    EXPECT_TRUE(same(doubleOverflow, 0x1.fffffffffffff8p+1023L));
}

} // namespace
} // namespace tavrino::numtext
