// The two decimal-to-double conversions, the standard library's and fast_float's, give the same
// double for every text, and fast_float's infinity for a value beyond the range is out of range.
#include "numtext/decimal_to_double.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace tavrino::numtext {
namespace {

std::string plainNumber(std::mt19937_64& random) {
    auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::string text = between(0, 1) != 0 ? "-" : "";
    const int digits = between(1, 40);
    for (int i = 0; i < digits; ++i)
        text += static_cast<char>('0' + between(0, 9));
    if (between(0, 1) != 0)
        text.insert(text.size() - static_cast<std::size_t>(between(0, digits - 1)), ".");
    if (text.back() == '.' || text.front() == '.')
        text += '0';
    if (between(0, 2) != 0)
        text += "e" + std::to_string(between(-360, 330));
    return text;
}

TEST(DecimalToDouble, FastFloatAgreesWithFromChars) {
    std::mt19937_64 random(17);
    for (int i = 0; i < 200000; ++i) {
        const std::string text = plainNumber(random);
        const DecimalToDouble standard = decimalToDoubleByFromChars(text);
        const DecimalToDouble fast = decimalToDoubleByFastFloat(text);
        if (standard.inRange) {
            ASSERT_TRUE(fast.inRange) << text;
            ASSERT_EQ(std::memcmp(&standard.value, &fast.value, sizeof(double)), 0) << text;
        } else if (fast.inRange) {
            // Below the smallest subnormal: from_chars calls it out of range, fast_float zero.
            ASSERT_EQ(fast.value, 0) << text;
        }
    }
}

TEST(DecimalToDouble, BeyondTheLargestDoubleIsOutOfRange) {
    EXPECT_FALSE(decimalToDoubleByFastFloat("1e309").inRange);
    EXPECT_FALSE(decimalToDoubleByFastFloat("-17976931348623159e292").inRange);
    EXPECT_TRUE(decimalToDoubleByFastFloat("17976931348623157e292").inRange);
    EXPECT_EQ(decimalToDoubleByFastFloat("4.9e-324").value, 0x1p-1074);
}

} // namespace
} // namespace tavrino::numtext
