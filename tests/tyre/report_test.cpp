#include "tyre/report.h"

#include <gtest/gtest.h>

namespace tavrino::tyre {
namespace {

TEST(Report, ComparesTheTwoTyres) {
    const Report report = compare(parseSize("195/65R15 91H"), parseSize("205/55R16 91V"));
    EXPECT_EQ(report.standard.geometry.diameter_mm, 634.5);
    EXPECT_EQ(report.comparison.geometry.diameter_mm, 631.9);
    EXPECT_EQ(report.difference_mm, -2.6);
    EXPECT_DOUBLE_EQ(report.difference_percent, -130.0 * 100 / 31725);
    ASSERT_EQ(report.speedometer.size(), 7u);
    EXPECT_EQ(report.speedometer.front().meter_kmh, 20);
    EXPECT_EQ(report.speedometer.back().meter_kmh, 140);
    EXPECT_DOUBLE_EQ(report.speedometer[4].actual_kmh, 100 * 631.9 / 634.5);
    EXPECT_EQ(report.inspection_japan.meter_kmh, 40);
    EXPECT_TRUE(report.inspection_japan.since_2007.pass);
    EXPECT_EQ(report.unece_r39.size(), 3u);
    EXPECT_TRUE(report.warnings.empty());
}

struct Warned {
    const char* name;
    const char* standard;
    const char* comparison;
    std::optional<int> pressureKpa;
    std::vector<std::string> warnings;
};

TEST(Report, WarnsOfEachRuleAReplacementBreaks) {
    const Warned cases[] = {
        {"less load, less speed, a failed inspection window",
         "195/65R15 91H",
         "225/60R16 88T",
         std::nullopt,
         {"比較タイヤのロードインデックス 88（560 kg）は標準タイヤの 91（615 kg）"
          "より小さく、負荷能力が足りません",
          "比較タイヤの速度記号 T（190 km/h）は標準タイヤの H（210 km/h）より低い速度までです",
          "メーター 40 km/h で実速度 42.64 km/h：2007年1月1日以降に製作された車は"
          "車検の速度計検査の範囲（30.91〜42.55 km/h）を外れます",
          "実速度 40、80、120 km/h でメーターの表示が UNECE R39 の範囲（実速度 ≤ メーターの表示 ≤ "
          "実速度 × 1.1 + 4 km/h）を外れます"}},
        {"a second load index checked like the first",
         "195/80R15 107/105L LT",
         "195/80R15 107/103L LT",
         std::nullopt,
         {"比較タイヤの複輪のロードインデックス 103（875 kg）は標準タイヤの 105（925 kg）"
          "より小さく、複輪での負荷能力が足りません"}},
        {"a failed R39",
         "195/65R15",
         "215/65R15",
         std::nullopt,
         {"実速度 40、80、120 km/h でメーターの表示が UNECE R39 の範囲（実速度 ≤ メーターの表示 ≤ "
          "実速度 × 1.1 + 4 km/h）を外れます"}},
        {"an XL tyre without a pressure to compare at",
         "215/45R17 87W",
         "215/45R17 91W XL",
         std::nullopt,
         {"XL とそうでないタイヤは同じ空気圧で支えられる荷重が違います："
          "車の指定空気圧を入れると比べられます"}},
        {"an XL tyre at the placard pressure",
         "215/45R17 87W",
         "215/45R17 91W XL",
         210,
         {"空気圧 210 kPa で比較タイヤの負荷能力は 475 kg で、標準タイヤの 505 kg に足りません："
          "230 kPa 以上にしてください"}},
        {"no pressure of the table carries the load",
         "195/65R15 91H",
         "195/65R15 87H",
         240,
         {"比較タイヤのロードインデックス 87（545 kg）は標準タイヤの 91（615 kg）"
          "より小さく、負荷能力が足りません",
          "比較タイヤは表のどの空気圧（240 kPa まで）でも標準タイヤの 615 kg（240 kPa での）"
          "を支えられません"}},
        {"a ZR size against a symbol above its 240 km/h",
         "225/45R17 94W",
         "225/45ZR17",
         std::nullopt,
         {"比較タイヤの速度記号 ZR（240 km/h 超）が標準タイヤの W（270 km/h）に届くかは、"
          "タイヤメーカーに確かめる必要があります"}},
        {"an older VR size, known only to go above H's 210 km/h, against a V tyre",
         "225/50R16 92V",
         "225/50VR16",
         std::nullopt,
         {"比較タイヤの速度記号 VR（210 km/h 超）が標準タイヤの V（240 km/h）に届くかは、"
          "タイヤメーカーに確かめる必要があります"}},
        {"a bracketed service description",
         "225/45ZR17 (94Y)",
         "225/45ZR17 (94Y)",
         std::nullopt,
         {"標準タイヤ 225/45ZR17 (94Y) の速度記号 Y（300 km/h 超）："
          "最高速度はタイヤメーカーに確かめる必要があります",
          "比較タイヤ 225/45ZR17 (94Y) の速度記号 Y（300 km/h 超）："
          "最高速度はタイヤメーカーに確かめる必要があります"}},
        {"a limit above a speed, surely below the standard's",
         "245/35ZR19 93(Y)",
         "245/35R19 93Y",
         std::nullopt,
         {"比較タイヤの速度記号 Y（300 km/h）は標準タイヤの (Y)（300 km/h 超）より低い速度までです",
          "標準タイヤ 245/35ZR19 93(Y) の速度記号 (Y)（300 km/h 超）："
          "最高速度はタイヤメーカーに確かめる必要があります"}},
        {"nothing compared without a service description on both",
         "195/65R15 91H",
         "195/65R15",
         std::nullopt,
         {}},
    };
    for (const Warned& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compare(parseSize(c.standard), parseSize(c.comparison), c.pressureKpa).warnings,
                  c.warnings);
    }
}

} // namespace
} // namespace tavrino::tyre
