#include "cli/tyre_report.h"
#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "tyre/input_error.h"

#include <gtest/gtest.h>
#include <sstream>

namespace tavrino::cli {
namespace {

std::string report(const Comparison& comparison) {
    numtext::setDecimalSeparator('.');
    std::ostringstream out;
    printReport(comparison, out);
    return out.str();
}

struct Printed {
    const char* name;
    Comparison comparison;
    const char* lines;
};

TEST(TyreReport, PrintsWhatTheWindowShowsUnderItsCaptions) {
    const Printed cases[] = {
        {"every output",
         {"195/65R15", "205/55R16", "100", "1000", "40"},
         "標準タイヤ 195/65R15  タイヤ外径 634.5\n"
         "比較タイヤ 205/55R16  タイヤ外径 631.9\n"
         "比較タイヤは標準タイヤに比べ 約 0.41%　小さいです\n"
         "時速(Km/h) 車のメーター 100  実際の数値 99.6\n"
         "距離(Km) 車のメーター 1000  実際の数値 995.9\n"
         "給油量 40（リットル）  燃費 24.89（Km/L）\n"},
        {"the common ways of writing a tyre",
         {"195/65/15", "195/65 ZR15", "", "", ""},
         "標準タイヤ 195/65/15  タイヤ外径 634.5\n"
         "比較タイヤ 195/65 ZR15  タイヤ外径 634.5\n"
         "比較タイヤは標準タイヤに比べ 同じです\n"},
        {"the sizes' parts given to the pass, as typed",
         {"１９５／６５Ｒ１５ ９１Ｈ", "P205/55R16 91V XL", "", "", ""},
         "標準タイヤ １９５／６５Ｒ１５ ９１Ｈ  タイヤ外径 634.5\n"
         "比較タイヤ P205/55R16 91V XL  タイヤ外径 631.9\n"
         "比較タイヤは標準タイヤに比べ 約 0.41%　小さいです\n"},
        // Sizes the window's lists cannot hold still get their diameters, as the window prints
        // them, and the reason its comparison is missing.
        {"an aspect ratio the list lacks",
         {"225/40R18", "245/25R20", "", "", ""},
         "標準タイヤ 225/40R18  タイヤ外径 637.2\n"
         "比較タイヤ 245/25R20  タイヤ外径 630.5\n"
         "（偏平率 25 はウィンドウの一覧にないので、ウィンドウの比較の行はありません）\n"},
        {"a flotation size",
         {"31x10.50R15 109S", "265/75R16", "", "", ""},
         "標準タイヤ 31x10.50R15 109S  タイヤ外径 787.4\n"
         "比較タイヤ 265/75R16  タイヤ外径 803.9\n"
         "（インチ表記のサイズはウィンドウの一覧にないので、ウィンドウの比較の行はありません）\n"},
    };
    for (const Printed& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report(c.comparison), c.lines);
    }
}

TEST(TyreReport, RefusesWhatItCannotRead) {
    const Comparison noSize[] = {{"195-65R15", "205/55R16", "", "", ""},
                                 {"abc/65R15", "205/55R16", "", "", ""},
                                 {"195/65R15", "205/55R31", "", "", ""},
                                 {"195/65R15", std::string(26000, '5'), "", "", ""}};
    for (const Comparison& c : noSize) {
        SCOPED_TRACE(c.standard + " " + c.comparison.substr(0, 20));
        EXPECT_THROW(report(c), tyre::InputError);
    }
    // Readings go through the window's pass, which only takes the sizes of its lists.
    EXPECT_THROW(report({"195/66R15", "205/55R16", "100", "", ""}), BadTyre);
    EXPECT_THROW(report({"195/65R15", "145R12", "", "", "40"}), BadTyre);
    EXPECT_THROW(report({"195/65R15", "205/55R16", "", "1000", "0"}), numtext::EZeroDivide);
}

} // namespace
} // namespace tavrino::cli
