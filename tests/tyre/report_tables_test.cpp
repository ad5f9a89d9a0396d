#include "tyre/report_tables.h"

#include <gtest/gtest.h>

namespace tavrino::tyre {
namespace {

// The texts both front ends show: signs on differences, verdicts, ratings and the captions.
TEST(ReportTables, WriteTheReportAsCaptionedTexts) {
    const ReportTables tables =
        reportTables(compare(parseSize("195/65R15 91H"), parseSize("225/60R16 88T XL")));
    EXPECT_EQ(tables.tyres.head, (TableRow{"", "標準タイヤ", "比較タイヤ", "差"}));
    EXPECT_EQ(tables.tyres.rows[tables.diameter_row],
              (TableRow{"タイヤ外径 (mm)", "634.5", "676.4", "+41.9"}));
    EXPECT_EQ(tables.tyres.rows.back(),
              (TableRow{"1 km あたりの回転数", "501.7", "470.6", "-31.1"}));
    EXPECT_EQ(tables.difference_percent, "+6.60");
    EXPECT_EQ(tables.ratings,
              (std::vector<TableRow>{{"ロードインデックス", "91（615 kg）", "88（560 kg） XL", ""},
                                     {"速度記号", "H（210 km/h）", "T（190 km/h）", ""}}));
    // The sections in the order both front ends show them.
    ASSERT_EQ(tables.sections.size(), 3u);
    const ReportTable& speedometer = tables.sections[0];
    const ReportTable& inspection = tables.sections[1];
    const ReportTable& r39 = tables.sections[2];
    EXPECT_EQ(speedometer.caption, "スピードメーター（メーターが標準タイヤで正確なとき）");
    EXPECT_EQ(speedometer.rows[1], (TableRow{"40", "42.64"}));
    EXPECT_EQ(inspection.caption, "車検の速度計検査（メーター 40 km/h、実速度 42.64 km/h）");
    EXPECT_EQ(inspection.rows[0],
              (TableRow{"2007年1月1日以降", "30.91〜42.55", "不適合", "-0.09"}));
    EXPECT_EQ(r39.caption, "UNECE R39（実速度 ≤ メーターの表示 ≤ 実速度 × 1.1 + 4 km/h）");
    EXPECT_EQ(r39.rows[0], (TableRow{"40", "37.52", "不適合"}));

    // With a placard pressure the loads at it follow, last.
    const ReportTables loads =
        reportTables(compare(parseSize("215/45R17 87W"), parseSize("215/45R17 91W XL"), 210));
    ASSERT_EQ(loads.sections.size(), 4u);
    EXPECT_EQ(loads.sections[3].caption, "空気圧 210 kPa での負荷能力");
    EXPECT_EQ(loads.sections[3].rows,
              (std::vector<TableRow>{{"標準タイヤ", "JATMA 標準", "505", "210"},
                                     {"比較タイヤ", "ETRTO XL", "475", "230"}}));

    // Two equal sizes differ by nothing, shown unsigned; sizes without ratings show a dash.
    const ReportTables same = reportTables(compare(parseSize("195/65R15"), parseSize("195/65R15")));
    EXPECT_EQ(same.tyres.rows[same.diameter_row].back(), "0");
    EXPECT_EQ(same.tyres.rows.back().back(), "0.0");
    EXPECT_EQ(same.difference_percent, "0.00");
    EXPECT_EQ(same.ratings[0], (TableRow{"ロードインデックス", "－", "－", ""}));
    // A dual load index shows both indices and loads.
    EXPECT_EQ(
        reportTables(compare(parseSize("145/80R12 80/78N LT"), parseSize("145R12 6PR"))).ratings[0],
        (TableRow{"ロードインデックス", "80/78（450/425 kg）", "80/78（450/425 kg） 6PR 相当",
                  ""}));
    EXPECT_EQ(reportTables(compare(parseSize("155R13 8PR"), parseSize("155R13 8PR"))).ratings[0],
              (TableRow{"ロードインデックス", "－", "－", ""}))
        << "no equivalent published";
}

} // namespace
} // namespace tavrino::tyre
