#include "numtext/digit_cut.h"
#include "numtext/real_text.h"
#include "tests/support/separator_scope.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace tavrino::numtext {
namespace {

using testing::SeparatorScope;

struct Case {
    std::string_view text;
    int decimals;
    std::string_view cut;
};

TEST(DigitCut, KeepsAtMostKCharactersAfterThePoint) {
    const Case cases[] = {
        {"634.5", 1, "634.5"},
        {"634.5", 2, "634.5"},
        {"106.185567010309", 1, "106.1"},
        {"0.05", 1, "0.0"},
        {"0.05", 2, "0.05"},
        {"-0.00154638886451721", 1, "-0.0"},
        {"3.09278345108032", 2, "3.09"},
        {"-1.5", 2, "-1.5"},
        {"0.999", 2, "0.99"}, // dropped, not rounded
        {"100", 1, "100"},
        {"100", 2, "100"},
        {"0", 1, "0"},
        {"1E20", 2, "1E20"},
        {"1E-5", 1, "1E-5"},
        {"634,5", 1, "634,5"}, // no "." at all: whole
        {"", 1, ""},
    };
    for (const auto& [text, decimals, cut] : cases) {
        SCOPED_TRACE(std::string(text) + " k=" + std::to_string(decimals));
        EXPECT_EQ(cutDigits(text, decimals), cut);
    }
}

TEST(DigitCut, ExponentNotationKeepsTheExponent) {
    const Case cases[] = {
        {"1.03092777729034E16", 1, "1.0E16"},      {"1.03092777729034E16", 2, "1.03E16"},
        {"-1.23456789012346E-10", 2, "-1.23E-10"}, {"1.5E-5", 2, "1.5E-5"},
        {"4.94065645841247E-324", 1, "4.9E-324"},
    };
    const SeparatorScope point('.');
    for (const auto& [text, decimals, cut] : cases) {
        SCOPED_TRACE(std::string(text) + " k=" + std::to_string(decimals));
        const std::string result = cutDigits(text, decimals);
        EXPECT_EQ(result, cut);
        EXPECT_NO_THROW(readReal(result)); // the actual distance is read back
    }
}

} // namespace
} // namespace tavrino::numtext
