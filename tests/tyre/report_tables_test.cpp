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
    EXPECT_EQ(tables.speedometer.rows[1], (TableRow{"40", "42.64"}));
    EXPECT_EQ(tables.inspection.caption, "車検の速度計検査（メーター 40 km/h、実速度 42.64 km/h）");
    EXPECT_EQ(tables.inspection.rows[0],
              (TableRow{"2007年1月1日以降", "30.91〜42.55", "不適合", "-0.09"}));
    EXPECT_EQ(tables.unece_r39.rows[0], (TableRow{"40", "37.52", "不適合"}));

    // Two equal sizes differ by nothing, shown unsigned; sizes without ratings show a dash.
    const ReportTables same = reportTables(compare(parseSize("195/65R15"), parseSize("195/65R15")));
    EXPECT_EQ(same.tyres.rows[same.diameter_row].back(), "0");
    EXPECT_EQ(same.tyres.rows.back().back(), "0.0");
    EXPECT_EQ(same.difference_percent, "0.00");
    EXPECT_EQ(same.ratings[0], (TableRow{"ロードインデックス", "－", "－", ""}));
}

} // namespace
} // namespace tavrino::tyre
