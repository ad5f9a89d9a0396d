#include "model/candidates.h"
#include "model/compare.h"
#include "numtext/decimal_separator.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrino::model {
namespace {

Result against(const char* comparison, bool wheels) {
    Request request;
    request.standard = "205/55R16 91V";
    request.comparison = comparison;
    request.speed = "100";
    if (wheels) {
        request.wheel = "16x6.5J+50";
        request.new_wheel = "17x7J+48";
        request.clearance = "8";
    }
    return compare(request);
}

// Each column is what the comparison alone says; a size that does not read fills its column
// with "－"; the wheels' rows come only where wheels are given.
TEST(Candidates, AColumnForEachComparison) {
    numtext::setDecimalSeparator('.');
    const std::vector<Result> results{against("215/45R17 91W", true),
                                      against("225/45R17 94W XL", true), against("abc", true)};
    const tyre::ReportTable table = candidatesTable(results);
    EXPECT_EQ(table.head,
              (tyre::TableRow{"", "215/45R17 91W", "225/45R17 94W XL", "比較タイヤ 3"}));
    ASSERT_EQ(table.rows.size(), 7u);
    for (std::size_t column = 0; column < 2; ++column) {
        const Result& alone = results[column];
        EXPECT_EQ(table.rows[0][column + 1], alone.figures[calc::Field::comparisonDiameter]);
        EXPECT_EQ(table.rows[1][column + 1], alone.figures[calc::Field::sizeMessage]);
        EXPECT_EQ(table.rows[2][column + 1], alone.figures[calc::Field::actualSpeed]);
        EXPECT_EQ(table.rows[3][column + 1], alone.inspection->text);
        EXPECT_EQ(table.rows[4][column + 1], alone.load->text);
    }
    for (const tyre::TableRow& row : table.rows) {
        EXPECT_EQ(row[3], "－") << row[0];
    }
    EXPECT_EQ(candidatesTable({against("215/45R17 91W", false)}).rows.size(), 5u);
}

} // namespace
} // namespace tavrino::model
