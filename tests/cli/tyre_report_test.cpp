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

TEST(TyreReport, PrintsEveryOutputUnderItsCaption) {
    EXPECT_EQ(report({"195/65R15", "205/55R16", "100", "1000", "40"}),
              "標準タイヤ 195/65R15  タイヤ外径 634.5\n"
              "比較タイヤ 205/55R16  タイヤ外径 631.9\n"
              "比較タイヤは標準タイヤに比べ 約 0.41%　小さいです\n"
              "時速(Km/h) 車のメーター 100  実際の数値 99.6\n"
              "距離(Km) 車のメーター 1000  実際の数値 995.9\n"
              "給油量 40（リットル）  燃費 24.89（Km/L）\n");
}

TEST(TyreReport, AcceptsTheCommonWaysOfWritingATyre) {
    EXPECT_EQ(report({"195/65/15", "195/65 ZR15", "", "", ""}),
              "標準タイヤ 195/65/15  タイヤ外径 634.5\n"
              "比較タイヤ 195/65 ZR15  タイヤ外径 634.5\n"
              "比較タイヤは標準タイヤに比べ 同じです\n");
}

TEST(TyreReport, RejectsTextsThatAreNoSize) {
    EXPECT_THROW(report({"195-65R15", "205/55R16", "", "", ""}), tyre::InputError);
    EXPECT_THROW(report({"abc/65R15", "205/55R16", "", "", ""}), tyre::InputError);
    EXPECT_THROW(report({"195/65R15", "205/55R31", "", "", ""}), tyre::InputError);
    EXPECT_THROW(report({"195/65R15", std::string(26000, '5'), "", "", ""}), tyre::InputError);
}

TEST(TyreReport, RejectsSizesTheListsCannotHold) {
    EXPECT_THROW(report({"195/66R15", "205/55R16", "", "", ""}), BadTyre);
    EXPECT_THROW(report({"195/65R15", "225/25R20", "", "", ""}), BadTyre);
}

TEST(TyreReport, GivesThePassTheSizesParts) {
    EXPECT_EQ(report({"１９５／６５Ｒ１５ ９１Ｈ", "P205/55R16 91V XL", "", "", ""}),
              "標準タイヤ １９５／６５Ｒ１５ ９１Ｈ  タイヤ外径 634.5\n"
              "比較タイヤ P205/55R16 91V XL  タイヤ外径 631.9\n"
              "比較タイヤは標準タイヤに比べ 約 0.41%　小さいです\n");
}

TEST(TyreReport, PassesPassErrorsOn) {
    EXPECT_THROW(report({"195/65R15", "205/55R16", "", "1000", "0"}), numtext::EZeroDivide);
}

} // namespace
} // namespace tavrino::cli
