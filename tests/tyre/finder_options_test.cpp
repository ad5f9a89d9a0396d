#include "tyre/finder_options.h"
#include "tyre/input_error.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace tavrino::tyre {
namespace {

TEST(FinderOptions, ReadsWhatUsersType) {
    EXPECT_EQ(parseTolerance("3"), 3);
    EXPECT_EQ(parseTolerance("2.5"), 2.5);
    EXPECT_EQ(parseTolerance("０.０１"), 0.01);
    EXPECT_EQ(parseTolerance("20"), 20);
    EXPECT_EQ(parseWheels("16,17"), (std::vector{16, 17}));
    EXPECT_EQ(parseWheels("１８"), (std::vector{18}));
    EXPECT_EQ(parseWidths("185-225"), (std::pair{185, 225}));
    EXPECT_EQ(parseWidths("205-205"), (std::pair{205, 205}));
    EXPECT_EQ(parseLimit("20"), 20u);
}

struct Rejected {
    std::function<void()> read;
    std::string message;
};

TEST(FinderOptions, NamesTheWrongPart) {
    const Rejected cases[] = {
        {[] { parseTolerance("abc"); },
         "許容差 'abc' は数ではありません（% で小数 2 桁まで、例 3、2.5）"},
        {[] { parseTolerance(""); },
         "許容差 '' は数ではありません（% で小数 2 桁まで、例 3、2.5）"},
        {[] { parseTolerance("-1"); },
         "許容差 '-1' は数ではありません（% で小数 2 桁まで、例 3、2.5）"},
        {[] { parseTolerance("0.0001"); },
         "許容差 '0.0001' は数ではありません（% で小数 2 桁まで、例 3、2.5）"},
        {[] { parseTolerance("1e-4"); },
         "許容差 '1e-4' は数ではありません（% で小数 2 桁まで、例 3、2.5）"},
        {[] { parseTolerance("0"); }, "許容差 '0' は範囲外です（0 より大きく 20 % まで）"},
        {[] { parseTolerance("20.01"); }, "許容差 '20.01' は範囲外です（0 より大きく 20 % まで）"},
        {[] { parseTolerance("1" + std::string(400, '0')); },
         "許容差 '1" + std::string(39, '0') + "…' は範囲外です（0 より大きく 20 % まで）"},
        {[] { parseTolerance("3%"); },
         "許容差 '3%' は数ではありません（% で小数 2 桁まで、例 3、2.5）"},
        {[] { parseWheels("16,,17"); },
         "ホイール径の一覧 '16,,17' の '' は整数ではありません（例 16,17）"},
        {[] { parseWheels("16,25"); },
         "ホイール径の一覧 '16,25' の 25 インチは範囲外です（10〜24）"},
        {[] { parseWidths("225-185"); }, "幅の範囲 '225-185' は逆さまです（狭い方が先：185-225）"},
        {[] { parseWidths("185"); }, "幅の範囲 '185' には '-' が必要です（例 185-225）"},
        {[] { parseWidths("100-225"); }, "幅の範囲 '100-225' の 100 mm は範囲外です（125〜355）"},
        {[] { parseWidths("185-x"); },
         "幅の範囲 '185-x' の 'x' は整数ではありません（例 185-225）"},
        {[] { parseLimit("0"); }, "件数 '0' は 1 以上の整数ではありません（例 20）"},
        {[] { parseLimit("-3"); }, "件数 '-3' は 1 以上の整数ではありません（例 20）"},
    };
    for (const Rejected& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.read();
            ADD_FAILURE() << "accepted";
        } catch (const InputError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

} // namespace
} // namespace tavrino::tyre
