#include "numtext/errors.h"
#include "numtext/integer_text.h"
#include "tests/support/numtext_checks.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace tavrino::numtext {
namespace {

using testing::messageOf;

struct Accepted {
    std::string_view text;
    std::int32_t value;
};

TEST(IntegerTextReading, AcceptsDecimalAndHexadecimalForms) {
    const Accepted cases[] = {
        {"175", 175},
        {" 175", 175},
        {"   +175", 175},
        {"0175", 175},
        {"$AF", 175},
        {"0xaf", 175},
        {"xAF", 175},
        {"X0af", 175},
        {"0XaF", 175},
        {"-175", -175},
        {"-$AF", -175},
        {"-0x00AF", -175},
        {"0", 0},
        {"-0", 0},
        {"000000000000000000000175", 175},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"$0FFFFFFFF", -1},
        {"$00000000000FFFFFFFF", -1},
        {"-$80000000", INT32_MIN}, // negation wraps within 32 bits
        {"-$FFFFFFFF", 1},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(readInteger(text), value);
    }
}

TEST(IntegerTextReading, RejectsOtherTextsNamingTheWholeText) {
    const std::string_view cases[] = {
        "",
        " ",
        "+",
        "-",
        "$",
        "0x",
        "x",
        "-$",
        "175 ",
        "- 175",
        "+-175",
        "--175",
        "175.0",
        "1e3",
        "\xEF\xBC\x91\xEF\xBC\x97\xEF\xBC\x95", // "１７５", full-width digits
        "\t175",
        "\xE3\x80\x80"
        "175", // full-width blank
        "$AG",
        "0x1.8",
        "17x5",
        "2147483648",
        "-2147483649",
        "2147483650",  // 214748365 before the last digit
        "21474836470", // ten digits with a valid head
        "99999999999",
        "$100000000",
        "$123456789",
        std::string_view("17\0"
                         "5",
                         4),
    };
    for (const auto text : cases) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(messageOf<EConvertError>([&] { readInteger(text); }),
                  "'" + std::string(text) + "' は整数ではありません");
    }
}

TEST(IntegerTextReading, MessageShowsTheTextAsTyped) {
    EXPECT_EQ(messageOf<EConvertError>([] { readInteger(" "); }), "' ' は整数ではありません");
    EXPECT_EQ(messageOf<EConvertError>([] { readInteger(""); }), "'' は整数ではありません");
    EXPECT_EQ(messageOf<EConvertError>([] { readInteger("１７５"); }),
              "'１７５' は整数ではありません");
}

} // namespace
} // namespace tavrino::numtext
