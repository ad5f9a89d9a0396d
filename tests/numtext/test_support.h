#pragma once

#include "numtext/decimal_separator.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace tavrino::numtext::testing {

// Equal bit patterns: tells -0 from +0 and sees every bit of the significand. For long double
// only the 10 bytes of the x87 format count; the padding after them is undefined.
template <typename Real>::testing::AssertionResult sameBits(Real expected, Real actual) {
    constexpr std::size_t size = sizeof(Real) == 16 ? 10 : sizeof(Real);
    if (std::memcmp(&expected, &actual, size) == 0)
        return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << std::hexfloat << "expected " << expected << ", got " << actual;
    return ::testing::AssertionFailure() << out.str();
}

// Sets the decimal separator for one test and puts the previous one back.
class SeparatorScope {
public:
    explicit SeparatorScope(char separator) : saved_(decimalSeparator()) {
        setDecimalSeparator(separator);
    }
    ~SeparatorScope() { setDecimalSeparator(saved_); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    char saved_;
};

// The message of the error of kind Error that `action` throws; a test failure when it throws
// nothing or something else.
template <typename Error, typename Action> std::string messageOf(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    } catch (const std::exception& other) {
        ADD_FAILURE() << "threw another error: " << other.what();
        return {};
    }
    ADD_FAILURE() << "threw nothing";
    return {};
}

} // namespace tavrino::numtext::testing
