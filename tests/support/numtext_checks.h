#pragma once

#include "tests/support/same_bits.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

// Checks of number values and of the errors that the number texts raise.
namespace tavrino::testing {

// Equal bit patterns, with both values in hexadecimal when they differ.
template <typename Real>::testing::AssertionResult equalBits(Real expected, Real actual) {
    if (sameBits(expected, actual))
        return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << std::hexfloat << "expected " << expected << ", got " << actual;
    return ::testing::AssertionFailure() << out.str();
}

inline ::testing::AssertionResult equalBits(numtext::Extended expected, numtext::Extended actual) {
    if (sameBits(expected, actual))
        return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << std::hex << "expected 0x" << expected.signAndExponent() << ":0x"
        << expected.significand() << ", got 0x" << actual.signAndExponent() << ":0x"
        << actual.significand();
    return ::testing::AssertionFailure() << out.str();
}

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

} // namespace tavrino::testing
