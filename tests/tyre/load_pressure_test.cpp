#include "tyre/input_error.h"
#include "tyre/load_pressure.h"

#include <gtest/gtest.h>
#include <tuple>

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
    const LoadTable etrto = LoadTable::EtrtoStandardLoad;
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
        // ETRTO standard load: LI 100 (news.livedoor.com/article/detail/29459182), LI 88
        // (lovelife.tokyo/?p=2497), LI 87 at 200 kPa as shops quote ETRTO's table.
        {etrto, 100, 180, 615},
        {etrto, 100, 250, 800},
        {etrto, 88, 220, 505},
        {etrto, 88, 230, 525},
        {etrto, 87, 200, 455},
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
    EXPECT_EQ(loadAtPressure(etrto, 91, 140), std::nullopt);
    EXPECT_EQ(loadAtPressure(jatma, 151, 240), std::nullopt);
}

// ETRTO's standard-load table as a textbook prints it whole, LI 69 to 87 at 150 to 250 kPa:
// D. Crolla (ed.), "Automotive Engineering: Powertrain, Chassis System and Vehicle Body",
// chapter 10.1, p. 290 (the source beside the code).
TEST(LoadPressure, ReadsEtrtosStandardLoadTableWhole) {
    const int published[][11] = {
        {215, 225, 240, 250, 260, 270, 285, 295, 305, 315, 325}, // 69
        {225, 235, 245, 260, 270, 280, 290, 300, 315, 325, 335}, // 70
        {230, 240, 255, 265, 275, 290, 300, 310, 325, 335, 345}, // 71
        {235, 250, 260, 275, 285, 295, 310, 320, 330, 345, 355}, // 72
        {245, 255, 270, 280, 295, 305, 315, 330, 340, 355, 365}, // 73
        {250, 260, 275, 290, 300, 315, 325, 340, 350, 365, 375}, // 74
        {255, 270, 285, 300, 310, 325, 335, 350, 360, 375, 387}, // 75
        {265, 280, 295, 310, 320, 335, 350, 360, 375, 385, 400}, // 76
        {275, 290, 305, 315, 330, 345, 360, 370, 385, 400, 412}, // 77
        {280, 295, 310, 325, 340, 355, 370, 385, 400, 410, 425}, // 78
        {290, 305, 320, 335, 350, 365, 380, 395, 410, 425, 437}, // 79
        {300, 315, 330, 345, 360, 375, 390, 405, 420, 435, 450}, // 80
        {305, 325, 340, 355, 370, 385, 400, 415, 430, 445, 462}, // 81
        {315, 330, 350, 365, 380, 395, 415, 430, 445, 460, 475}, // 82
        {325, 340, 360, 375, 390, 405, 425, 440, 455, 470, 487}, // 83
        {330, 350, 365, 385, 400, 420, 435, 450, 470, 485, 500}, // 84
        {340, 360, 380, 395, 415, 430, 450, 465, 480, 500, 515}, // 85
        {350, 370, 390, 410, 425, 445, 460, 480, 495, 515, 530}, // 86
        {360, 380, 400, 420, 440, 455, 475, 490, 510, 525, 545}, // 87
    };
    for (int row = 0; row < 19; ++row) {
        for (int column = 0; column < 11; ++column) {
            const int loadIndex = 69 + row, kpa = 150 + 10 * column;
            SCOPED_TRACE("LI " + std::to_string(loadIndex) + " " + std::to_string(kpa) + " kPa");
            EXPECT_EQ(loadAtPressure(LoadTable::EtrtoStandardLoad, loadIndex, kpa),
                      published[row][column]);
        }
    }
}

// Every column rises with the pressure and ends at the index's load.
TEST(LoadPressure, ColumnsRiseToTheIndexsLoad) {
    for (const LoadTable table :
         {LoadTable::JatmaStandardLoad, LoadTable::EtrtoStandardLoad, LoadTable::EtrtoExtraLoad}) {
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

// The standard-load table is chosen; an XL tyre stays on ETRTO's XL table. LI 87 at 200 kPa:
// 490 kg in JATMA's table, 455 kg in ETRTO's, so an imported standard-load tyre needs more.
TEST(LoadPressure, ReadsTyresWithoutXlFromTheChosenTable) {
    const Size jatmaTyre = parseSize("215/45R17 87W"), xlTyre = parseSize("215/45R17 91W XL");
    EXPECT_EQ(loadTableOf(jatmaTyre), LoadTable::JatmaStandardLoad);
    EXPECT_EQ(loadTableOf(jatmaTyre, LoadTable::EtrtoStandardLoad), LoadTable::EtrtoStandardLoad);
    EXPECT_EQ(loadTableOf(xlTyre, LoadTable::EtrtoStandardLoad), LoadTable::EtrtoExtraLoad);
    const LoadPressure loads =
        compareLoads(jatmaTyre, parseSize("215/45R17 87W"), 200, LoadTable::EtrtoStandardLoad);
    EXPECT_EQ(loads.standard_table, LoadTable::EtrtoStandardLoad);
    EXPECT_EQ(loads.standard_kg, 455);
    EXPECT_EQ(compareLoads(jatmaTyre, jatmaTyre, 200).standard_kg, 490);
    EXPECT_EQ(parseStandardLoadTable("jatma"), LoadTable::JatmaStandardLoad);
    EXPECT_EQ(parseStandardLoadTable("ＥＴＲＴＯ"), LoadTable::EtrtoStandardLoad);
    EXPECT_THROW(parseStandardLoadTable("xl"), InputError);
    // Each table names its document and edition; JATMA's says which reference pressure.
    EXPECT_NE(loadTableEdition(LoadTable::JatmaStandardLoad).find("2024"), std::string::npos);
    EXPECT_NE(loadTableEdition(LoadTable::JatmaStandardLoad).find("240 kPa"), std::string::npos);
    EXPECT_NE(loadTableEdition(LoadTable::EtrtoStandardLoad).find("250 kPa"), std::string::npos);
}

TEST(LoadPressure, RefusesWhatNoTableCovers) {
    const std::tuple<const char*, int, const char*> refused[] = {
        {"195/65R15", 240,
         "空気圧の比較には標準タイヤのロードインデックスが必要です（例 195/65R15 91H）"},
        {"145/80R12 80/78N LT", 240,
         "標準タイヤ 145/80R12 80/78N LT は小形トラック用（LT・C）のタイヤです。その空気圧表"
         "（JATMA の小形トラック用、ETRTO の C）はこのプログラムにないため、空気圧では比べ"
         "られません"},
        {"215/65R16C 109/107T", 240,
         "標準タイヤ 215/65R16C 109/107T は小形トラック用（LT・C）のタイヤです。その空気圧表"
         "（JATMA の小形トラック用、ETRTO の C）はこのプログラムにないため、空気圧では比べ"
         "られません"},
        // Without a load index, the reason is still the missing light-truck table.
        {"155R12 6PR", 350,
         "標準タイヤ 155R12 6PR は小形トラック用（LT・C）のタイヤです。その空気圧表（JATMA の"
         "小形トラック用、ETRTO の C）はこのプログラムにないため、空気圧では比べられません"},
        {"31x10.50R15 109S", 240,
         "標準タイヤ 31x10.50R15 109S はインチ表記（フロテーション）のサイズです。その空気圧表"
         "（TRA の小形トラック用）はこのプログラムにないため、空気圧では比べられません"},
        {"195/65R15 91H", 170,
         "空気圧 170 kPa は標準タイヤの表（JATMA 標準、180〜250 kPa）より低すぎます"},
        {"195/65R15 91H", 900,
         "空気圧 900 kPa は標準タイヤの表（JATMA 標準、180〜250 kPa）より高すぎます"},
        {"195/65R15 91H XL", 300,
         "空気圧 300 kPa は標準タイヤの表（ETRTO XL、150〜290 kPa）より高すぎます"}};
    for (const auto& [standard, kpa, message] : refused) {
        SCOPED_TRACE(standard);
        try {
            compareLoads(parseSize(standard), parseSize("195/65R15 91H"), kpa);
            FAIL();
        } catch (const InputError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // A placard of 250 kPa, which JATMA's tables from the 2025 edition have, reads the index's
    // load.
    EXPECT_EQ(compareLoads(parseSize("195/65R15 91H"), parseSize("195/65R15 91H"), 250).standard_kg,
              615);
    EXPECT_EQ(parsePressure("２３０"), 230);
    for (const char* bad : {"", "abc", "-230", "2.3", "99", "901", "99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(parsePressure(bad), InputError);
    }
}

} // namespace
} // namespace tavrino::tyre
