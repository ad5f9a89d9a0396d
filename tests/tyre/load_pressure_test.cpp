#include "tyre/input_error.h"
#include "tyre/load_pressure.h"

#include <gtest/gtest.h>

namespace tavrino::tyre {
namespace {

struct Column {
    LoadTable table;
    int loadIndex;
    int kpa;
    double kg;
};

// Columns of the published tables (the sources beside the code); above the reference pressure
// the load is the index's own, below the table there is none.
TEST(LoadPressure, ReadsThePublishedColumns) {
    const LoadTable jatma = LoadTable::JatmaStandardLoad, xl = LoadTable::EtrtoExtraLoad;
    const Column published[] = {
        {jatma, 87, 180, 460},
        {jatma, 87, 190, 475},
        {jatma, 87, 200, 490},
        {jatma, 87, 210, 505},
        {jatma, 87, 220, 520},
        {jatma, 87, 230, 530},
        {jatma, 87, 240, 545},
        {jatma, 68, 180, 265},
        {jatma, 68, 210, 290},
        {jatma, 68, 230, 305},
        {jatma, 91, 200, 555},
        {jatma, 91, 230, 600},
        {jatma, 94, 210, 620},
        {jatma, 100, 180, 675},
        {jatma, 100, 240, 800},
        {xl, 91, 150, 365},
        {xl, 91, 160, 380},
        {xl, 91, 190, 440},
        {xl, 91, 210, 475},
        {xl, 91, 220, 495},
        {xl, 91, 240, 530},
        {xl, 91, 290, 615},
        // Between columns the lower one; above the reference the index's load.
        {jatma, 87, 215, 505},
        {jatma, 87, 280, 545},
        {xl, 91, 330, 615}};
    for (const Column& c : published) {
        SCOPED_TRACE(std::string(loadTableName(c.table)) + " LI " + std::to_string(c.loadIndex) +
                     " " + std::to_string(c.kpa) + " kPa");
        EXPECT_EQ(loadAtPressure(c.table, c.loadIndex, c.kpa), c.kg);
    }
    EXPECT_EQ(loadAtPressure(jatma, 87, 170), std::nullopt);
    EXPECT_EQ(loadAtPressure(xl, 91, 140), std::nullopt);
    EXPECT_EQ(loadAtPressure(jatma, 151, 240), std::nullopt);
}

// Every column rises with the pressure and ends at the index's load.
TEST(LoadPressure, ColumnsRiseToTheIndexsLoad) {
    for (const LoadTable table : {LoadTable::JatmaStandardLoad, LoadTable::EtrtoExtraLoad}) {
        for (int index = 60; index <= 126; ++index) {
            SCOPED_TRACE(index);
            for (int kpa = lowestKpa(table) + loadTableStepKpa; kpa <= referenceKpa(table);
                 kpa += loadTableStepKpa) {
                EXPECT_GE(*loadAtPressure(table, index, kpa),
                          *loadAtPressure(table, index, kpa - loadTableStepKpa));
            }
        }
    }
}

// 215/45R17 87W on a car placarded 210 kPa, against 215/45R17 91W XL: the XL tyre carries less at
// the same pressure and needs 230 kPa (as the Toyo and tas-pa pages work it).
TEST(LoadPressure, ComparesAReplacementAtThePlacardPressure) {
    const LoadPressure loads =
        compareLoads(parseSize("215/45R17 87W"), parseSize("215/45R17 91W XL"), 210);
    EXPECT_EQ(loads.standard_table, LoadTable::JatmaStandardLoad);
    EXPECT_EQ(loads.standard_kg, 505);
    EXPECT_EQ(loads.comparison_table, LoadTable::EtrtoExtraLoad);
    EXPECT_EQ(loads.comparison_kg, 475);
    EXPECT_EQ(loads.comparison_needs_kpa, 230);

    // 87 cannot carry 91's 615 kg at any pressure of its table.
    EXPECT_EQ(compareLoads(parseSize("195/65R15 91H"), parseSize("215/45R17 87W"), 240)
                  .comparison_needs_kpa,
              std::nullopt);
}

TEST(LoadPressure, RefusesWhatNoTableCovers) {
    const std::pair<const char*, const char*> refused[] = {
        {"195/65R15",
         "空気圧の比較には標準タイヤのロードインデックスが必要です（例 195/65R15 91H）"},
        {"145/80R12 80/78N LT",
         "標準タイヤ 145/80R12 80/78N LT は小形トラック用（LT・C）のタイヤで、"
         "乗用車用の空気圧表（JATMA 標準、ETRTO XL）では比べられません"}};
    for (const auto& [standard, message] : refused) {
        SCOPED_TRACE(standard);
        try {
            compareLoads(parseSize(standard), parseSize("195/65R15 91H"), 240);
            FAIL();
        } catch (const InputError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    EXPECT_THROW(compareLoads(parseSize("195/65R15 91H"), parseSize("195/65R15 91H"), 170),
                 InputError);
    EXPECT_EQ(parsePressure("２３０"), 230);
    for (const char* bad : {"", "abc", "-230", "2.3", "99", "901", "99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(parsePressure(bad), InputError);
    }
}

} // namespace
} // namespace tavrino::tyre
