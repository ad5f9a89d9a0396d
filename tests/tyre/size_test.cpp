#include "tyre/input_error.h"
#include "tyre/size.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <ostream>
#include <string_view>

namespace tavrino::tyre {
namespace {

struct Accepted {
    const char* text;
    const char* normalised;
    SizePrefix prefix;
    int loadIndex;     // 0: none
    const char* speed; // "": none
    bool extraLoad;
};

// Test names show the size text, with bytes outside printable ASCII escaped, so that they stay
// the same from the listing of the tests to their run.
void printText(std::string_view text, std::ostream* out) {
    *out << '"';
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f)
            *out << c;
        else
            *out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int{c} << std::dec;
    }
    *out << '"';
}

void PrintTo(const Accepted& c, std::ostream* out) {
    printText(c.text, out);
}

class AcceptedSize : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedSize, ReadsEveryPart) {
    const Accepted& c = GetParam();
    const Size size = parseSize(c.text);
    EXPECT_EQ(size.normalised(), c.normalised);
    EXPECT_EQ(size.prefix, c.prefix);
    EXPECT_EQ(size.load_index.value_or(0), c.loadIndex);
    EXPECT_EQ(size.speed ? size.speed->symbol : "", c.speed);
    EXPECT_EQ(size.extra_load, c.extraLoad);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedSize,
    testing::Values(Accepted{"195/65R15", "195/65R15", SizePrefix::None, 0, "", false},
                    Accepted{"195/65 R15", "195/65R15", SizePrefix::None, 0, "", false},
                    Accepted{"195/65ZR15", "195/65R15", SizePrefix::None, 0, "ZR", false},
                    Accepted{"195/65 zr 15", "195/65R15", SizePrefix::None, 0, "ZR", false},
                    Accepted{"195/65-15", "195/65R15", SizePrefix::None, 0, "", false},
                    Accepted{"195/65/15", "195/65R15", SizePrefix::None, 0, "", false},
                    Accepted{"195/65R15 91H", "195/65R15", SizePrefix::None, 91, "H", false},
                    Accepted{"225/45R17 94W XL", "225/45R17", SizePrefix::None, 94, "W", true},
                    Accepted{"225/45ZR17 94w xl", "225/45R17", SizePrefix::None, 94, "W", true},
                    Accepted{"205/55R16 91(V)", "205/55R16", SizePrefix::None, 91, "(V)", false},
                    Accepted{"255/35ZR19 96(Y)", "255/35R19", SizePrefix::None, 96, "(Y)", false},
                    Accepted{"P215/65R15 95H", "215/65R15", SizePrefix::P, 95, "H", false},
                    Accepted{"LT235/75R15 104/101S", "235/75R15", SizePrefix::LT, 104, "S", false},
                    Accepted{"lt235/75r15", "235/75R15", SizePrefix::LT, 0, "", false},
                    Accepted{" 195/65R15  91H ", "195/65R15", SizePrefix::None, 91, "H", false},
                    Accepted{"１９５／６５Ｒ１５", "195/65R15", SizePrefix::None, 0, "", false},
                    Accepted{"１９５／６５　Ｒ１５　９１Ｈ", "195/65R15", SizePrefix::None, 91, "H",
                             false}));

TEST(Size, KeepsTheTablesValuesOfTheServiceDescription) {
    const Size size = parseSize("195/65R15 91H");
    EXPECT_EQ(size.load_kg, 615);
    EXPECT_EQ(size.speed->kmh, 210);
    EXPECT_FALSE(size.speed->above);
    const Size zr = parseSize("225/40ZR18");
    EXPECT_EQ(zr.speed->kmh, 240);
    EXPECT_TRUE(zr.speed->above);
}

struct Rejected {
    const char* text;
    const char* message;
};

void PrintTo(const Rejected& c, std::ostream* out) {
    printText(c.text, out);
}

class RejectedSize : public testing::TestWithParam<Rejected> {};

TEST_P(RejectedSize, SaysWhichPartIsWrong) {
    try {
        parseSize(GetParam().text);
        FAIL() << "accepted " << GetParam().text;
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RejectedSize,
    testing::Values(
        Rejected{"", "タイヤサイズが空です（例 195/65R15）"},
        Rejected{"abc/65R15", "タイヤサイズ 'abc/65R15' のタイヤ幅が読めません：'abc/65R15' "
                              "は数字ではありません（例 195/65R15 の 195）"},
        Rejected{"95/65R15", "タイヤサイズ '95/65R15' のタイヤ幅 95 mm は範囲外です（100〜999）"},
        Rejected{"195-65R15", "タイヤサイズ '195-65R15' のタイヤ幅 195 の後に '/' "
                              "と偏平率が必要です（例 195/65R15）"},
        Rejected{"195/",
                 "タイヤサイズ '195/' の偏平率が読めません：ありません（例 195/65R15 の 65）"},
        Rejected{"195/105R15", "タイヤサイズ '195/105R15' の偏平率 105% は範囲外です（20〜100）"},
        Rejected{"195/65X15", "タイヤサイズ '195/65X15' の偏平率 65 の後に R（または ZR、'-'、'/'）"
                              "とホイール径が必要です（例 195/65R15）"},
        Rejected{"195/65R", "タイヤサイズ '195/65R' のホイール径が読めません：ありません（例 "
                            "195/65R15 の 15）"},
        Rejected{"195/65R31",
                 "タイヤサイズ '195/65R31' のホイール径 31 インチは範囲外です（10〜30）"},
        Rejected{"195/65R15 91X",
                 "タイヤサイズ '195/65R15 91X' の速度記号 'X' は表にありません（L、M、"
                 "N、P、Q、R、S、T、U、H、V、W、Y、(Y)）"},
        Rejected{"195/65R15 91",
                 "タイヤサイズ '195/65R15 91' のロードインデックス 91 "
                 "の後に速度記号（L、M、N、P、Q、R、S、T、U、H、V、W、Y）が必要です"},
        Rejected{"195/65R15 59H", "タイヤサイズ '195/65R15 59H' のロードインデックス 59 "
                                  "は表にありません（60〜126）"},
        Rejected{"195/65R15 127H", "タイヤサイズ '195/65R15 127H' のロードインデックス 127 "
                                   "は表にありません（60〜126）"},
        Rejected{"195/65R15 91(V", "タイヤサイズ '195/65R15 91(V' の速度記号 '(V' の後に ')' "
                                   "が必要です"},
        Rejected{"195/65R15 91H SUV", "タイヤサイズ '195/65R15 91H SUV' の 'SUV' "
                                      "が読めません（例 195/65R15 91H XL）"},
        Rejected{"195/65R15\xff", "タイヤサイズに UTF-8 として読めないバイトがあります（10 "
                                  "バイト目）"},
        Rejected{"195/65R15 ９１Ｈ★", "タイヤサイズ '195/65R15 ９１Ｈ★' の '★' が読めません（例 "
                                      "195/65R15 91H XL）"}));

TEST(Size, RefusesAHugeTextAtOnceAndQuotesOnlyItsStart) {
    const std::string huge = "195/" + std::string(26000, '6') + "R15";
    try {
        parseSize(huge);
        FAIL();
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), ("タイヤサイズ '195/" + std::string(36, '6') +
                                "…' が長すぎます（26007 文字。40 文字まで）")
                                   .c_str());
    }
    // A run of digits longer than any range must not overflow either.
    EXPECT_THROW(parseSize("99999999999999999999/65R15"), InputError);
}

} // namespace
} // namespace tavrino::tyre
