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

TEST(Report, WarnsOfLessLoadLessSpeedAndAFailedInspection) {
    const Report report = compare(parseSize("195/65R15 91H"), parseSize("225/60R16 88T"));
    EXPECT_EQ(report.warnings,
              (std::vector<std::string>{
                  "比較タイヤのロードインデックス 88（560 kg）は標準タイヤの 91（615 kg）"
                  "より小さく、負荷能力が足りません",
                  "比較タイヤの速度記号 T（190 km/h）は標準タイヤの H（210 km/h）"
                  "より低い速度までです",
                  "メーター 40 km/h で実速度 42.64 km/h：2007年1月1日以降に製作された車は"
                  "車検の速度計検査の範囲（30.91〜42.55 km/h）を外れます"}));
}

TEST(Report, ComparesSpeedsAboveALimit) {
    EXPECT_TRUE(
        compare(parseSize("245/35ZR19 93(Y)"), parseSize("245/35R19 93Y")).warnings.size() == 1);
    EXPECT_TRUE(
        compare(parseSize("245/35R19 93Y"), parseSize("245/35ZR19 93(Y)")).warnings.empty());
    // Without a service description on both tyres nothing is compared.
    EXPECT_TRUE(compare(parseSize("195/65R15 91H"), parseSize("195/65R15")).warnings.empty());
}

} // namespace
} // namespace tavrino::tyre
