#include "model/finder.h"
#include "numtext/decimal_separator.h"
#include "tyre/input_error.h"

#include <gtest/gtest.h>

namespace tavrino::model {
namespace {

TEST(Finder, HeadingSaysWhatTheListMeets) {
    numtext::setDecimalSeparator('.');
    tyre::FinderOptions options;
    options.within_percent = 2.5;
    EXPECT_EQ(finderHeading(tyre::parseSize("195/65R15"), options),
              "標準タイヤ 195/65R15  タイヤ外径 634.5 mm\n"
              "外径の差が ±2.5% 以内で、車検の速度計検査（2007年1月1日以降に製作された車）に"
              "適合するサイズ（幅 165〜225 mm）。\n"
              "1 インチ・2 インチ大きいホイールと同じホイールのサイズを先に、もっと大きいホイール、"
              "小さいホイールの順に、近い順に並べます（ホイールが 1 インチ大きいごとに幅 +10 mm "
              "のサイズから 10 mm ずれるごとに、外径の差 1% と数えます）\n"
              "（幅 125〜355 mm・偏平率 25〜85%・10〜24 インチの格子から探すので、販売されていない"
              "サイズも含みます）\n");
}

TEST(Finder, InchUpCaptionsEachWheel) {
    numtext::setDecimalSeparator('.');
    const InchUp found = inchUp("195/65R15");
    EXPECT_EQ(found.heading,
              "195/65R15（外径 634.5 mm）と外径の差が ±3% 以内で、車検の速度計検査（2007年1月1日"
              "以降に製作された車）に適合するサイズ。寸法から探すので、販売されていないサイズも"
              "含みます。");
    ASSERT_EQ(found.wheels.size(), 4u);
    // The shop's order: one and two inches up, the same wheel, three up.
    std::vector<int> inches;
    for (const InchUp::Wheel& wheel : found.wheels) {
        inches.push_back(wheel.inch);
    }
    EXPECT_EQ(inches, (std::vector<int>{16, 17, 15, 18}));
    EXPECT_EQ(found.wheels[1].table.caption, "17 インチ");
    EXPECT_EQ(found.wheels[1].none, "17 インチ: 条件に合うサイズはありません。");
    // With a load index the heading says what the needed load indices are.
    EXPECT_TRUE(inchUp("195/65R15 91H")
                    .heading.ends_with("要る LI：空気圧 240 kPa で標準タイヤと同じ荷重を支える"
                                       "ロードインデックス（標準＝JATMA、XL＝ETRTO の表）。"));
    // At the placard pressure where the standard tyre's table has it, else at its reference.
    EXPECT_NE(inchUp("195/65R15 91H", 230).heading.find("空気圧 230 kPa で"), std::string::npos);
    EXPECT_NE(inchUp("195/65R15 91H", 300).heading.find("空気圧 240 kPa で"), std::string::npos);
    EXPECT_NE(inchUp("195/65R15 91H", std::nullopt, tyre::LoadTable::EtrtoStandardLoad)
                  .heading.find("空気圧 250 kPa で"),
              std::string::npos);
    // The grid ends at 24 inches.
    EXPECT_EQ(inchUp("275/35R23").wheels.size(), 2u);
    EXPECT_THROW(inchUp("abc"), tyre::InputError);
}

} // namespace
} // namespace tavrino::model
