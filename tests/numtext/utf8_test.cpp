#include "numtext/utf8.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tavrino::numtext::utf8 {
namespace {

struct DecodeCase {
    const char* name;
    std::string text;
    char32_t point;
    std::size_t length;
    std::optional<Fault> fault;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, GivesTheCodePointOrTheFault) {
    const auto& c = GetParam();
    const Character character = decodeAt(c.text, 0);
    EXPECT_EQ(character.fault, c.fault);
    EXPECT_EQ(character.length, c.length);
    if (!c.fault) {
        EXPECT_EQ(character.point, c.point);
    }
}

// Each limit of RFC 3629 with the code points on both sides of it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Decode,
    ::testing::Values(DecodeCase{"ascii", "A", U'A', 1, std::nullopt},
                      DecodeCase{"two_bytes_lowest", "\xC2\x80", 0x80, 2, std::nullopt},
                      DecodeCase{"two_bytes_overlong", "\xC1\xBF", 0, 1, Fault::notInUtf8},
                      DecodeCase{"three_bytes_lowest", "\xE0\xA0\x80", 0x800, 3, std::nullopt},
                      DecodeCase{"three_bytes_overlong", "\xE0\x9F\xBF", 0, 1, Fault::overlong},
                      DecodeCase{"hiragana", "\xE3\x81\x82", 0x3042, 3, std::nullopt},
                      DecodeCase{"below_the_surrogates", "\xED\x9F\xBF", 0xD7FF, 3, std::nullopt},
                      DecodeCase{"surrogate", "\xED\xA0\x80", 0, 1, Fault::surrogate},
                      DecodeCase{"above_the_surrogates", "\xEE\x80\x80", 0xE000, 3, std::nullopt},
                      DecodeCase{"four_bytes_lowest", "\xF0\x90\x80\x80", 0x10000, 4, std::nullopt},
                      DecodeCase{"four_bytes_overlong", "\xF0\x8F\xBF\xBF", 0, 1, Fault::overlong},
                      DecodeCase{"highest", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, std::nullopt},
                      DecodeCase{"beyond_unicode", "\xF4\x90\x80\x80", 0, 1, Fault::beyondUnicode},
                      DecodeCase{"lead_beyond_unicode", "\xF5\x80\x80\x80", 0, 1, Fault::notInUtf8},
                      DecodeCase{"stray_continuation", "\x80", 0, 1, Fault::strayContinuation},
                      DecodeCase{"cut_short", "\xE3\x81", 0, 1, Fault::cutShort},
                      DecodeCase{"cut_by_ascii",
                                 "\xE3\x81"
                                 "A",
                                 0, 1, Fault::cutShort}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, FindsTheFirstFaultAndTheStartOfACharacter) {
    const std::string text = "\xE3\x81\x82"
                             "b\xFF";
    EXPECT_EQ(findFault(text)->offset, 4u);
    EXPECT_EQ(findFault(text)->fault, Fault::notInUtf8);
    EXPECT_FALSE(findFault("\xE3\x81\x82"
                           "b"));
    EXPECT_EQ(characterStart(text, 2), 0u);
    EXPECT_EQ(characterStart(text, 3), 3u);
}

} // namespace
} // namespace tavrino::numtext::utf8
