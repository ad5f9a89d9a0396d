#include "tyre/alternatives.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrino::tyre {
namespace {

std::vector<std::string> sizes(const std::vector<Alternative>& found) {
    std::vector<std::string> names;
    for (const Alternative& alternative : found) {
        names.push_back(alternative.size.normalised());
    }
    return names;
}

// The sizes a tyre shop offers for an inch-up of 195/65R15: 205/55R16, 205/50R17 and 215/45R17
// before 205/60R16, the shop's width for 16 inches but 2.8 % larger.
TEST(Alternatives, RanksTheShopsInchUpSizesFirst) {
    FinderOptions options;
    options.wheels = {16, 17, 18};
    options.limit = 5;
    const std::vector<Alternative> found = findAlternatives(parseSize("195/65R15"), options);
    EXPECT_EQ(sizes(found), (std::vector<std::string>{"205/55R16", "225/45R17", "205/50R17",
                                                      "215/45R17", "195/60R16"}));
    EXPECT_EQ(found[0].width_steps_off, 0);
    EXPECT_EQ(found[2].width_steps_off, 1) << "205 on 17 inches is 10 mm off the shop's 215";
    EXPECT_EQ(found[0].size.normalised(), "205/55R16");
    EXPECT_EQ(found[0].diameter_mm, 631.9);
    EXPECT_EQ(found[0].difference_mm, -2.6);
    EXPECT_DOUBLE_EQ(found[0].difference_percent, -130.0 * 100 / 31725);
    EXPECT_DOUBLE_EQ(found[0].actual_kmh_at_40, 40 * 31595.0 / 31725);
    EXPECT_TRUE(found[0].inspection_pass);
    EXPECT_EQ(found[0].needs_standard_load_index, std::nullopt) << "no load index to carry";

    // A kei car's 155/65R14 goes to 165/55R15 and 175/45R16 before any 125 or 315 mm width.
    options.wheels = {15, 16};
    const auto kei = sizes(findAlternatives(parseSize("155/65R14"), options));
    EXPECT_EQ(kei[0], "165/55R15");
    EXPECT_EQ(kei[2], "175/45R16");
}

// The first five rows for a standard size with no wheels asked for, and the published inch-up
// sizes among them.
struct ShopRows {
    const char* standard;
    std::vector<std::string> first_five;
    std::vector<std::string> published; // each in the first five
    const char* source;
};

class FinderFirstRows : public testing::TestWithParam<ShopRows> {};

TEST_P(FinderFirstRows, HoldThePublishedInchUpSizes) {
    const ShopRows& rows = GetParam();
    FinderOptions options;
    options.limit = 5;
    const auto found = sizes(findAlternatives(parseSize(rows.standard), options));
    EXPECT_EQ(found, rows.first_five);
    for (const std::string& size : rows.published) {
        EXPECT_NE(std::find(found.begin(), found.end(), size), found.end())
            << size << " (" << rows.source << ")";
    }
}

// Plus One: "one line up and two columns right" of the plus-sizing chart, 10 mm wider and 10
// points lower a series for one inch more: http://www.hogantire.com/tcplussizeChart.htm.
// Plus Two: two lines up and four columns right (20 mm, 20 points), as the same chart says.
INSTANTIATE_TEST_SUITE_P(
    PublishedCharts, FinderFirstRows,
    testing::Values(
        // Kei cars' 14-inch base and its 15-inch size (165/55-15), and 175/45R16 of Plus Two:
        // https://car-wheel-tyre.info/2021/05/10/軽自動車のインチアップサイズ一覧 and the chart.
        ShopRows{"155/65R14",
                 {"165/55R15", "175/50R15", "175/45R16", "145/70R14", "165/45R16"},
                 {"165/55R15", "175/45R16", "165/45R16"},
                 "car-wheel-tyre.info; hogantire.com Plus One/Two"},
        // Plus One 195/60R14, Plus Two 205/50R15 (hogantire.com).
        ShopRows{"185/70R13",
                 {"195/60R14", "205/50R15", "175/75R13", "195/65R13", "195/55R15"},
                 {"195/60R14", "205/50R15"},
                 "hogantire.com Plus One/Two"},
        // 205/55-16 as the plus one of 195/65-15 (https://brickboard.com/AWD/index.htm?id=1023718
        // &show_all=2), 215/45R17 of Plus Two (hogantire.com), 205/50R17, which makers list.
        ShopRows{"195/65R15",
                 {"205/55R16", "225/45R17", "205/50R17", "215/45R17", "185/70R15"},
                 {"205/55R16", "215/45R17", "205/50R17"},
                 "brickboard.com; hogantire.com Plus One/Two"},
        // Plus One 215/50R17 (hogantire.com); 225/45R18 and 215/45R18 of the shops' 18 inches.
        ShopRows{"205/60R16",
                 {"215/50R17", "225/45R18", "215/45R18", "225/50R17", "205/55R17"},
                 {"215/50R17", "225/45R18"},
                 "hogantire.com Plus One"},
        // Plus One 225/50R17 (hogantire.com); 225/45R18 and 235/45R18 of the shops' 18 inches.
        ShopRows{"215/60R16",
                 {"235/45R18", "225/50R17", "235/50R17", "215/55R17", "225/45R18"},
                 {"225/50R17", "225/45R18", "215/55R17"},
                 "hogantire.com Plus One"}),
    [](const testing::TestParamInfo<ShopRows>& info) {
        std::string name = info.param.standard;
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    });

// Inch-downs come after every size of the same and larger wheels, and first when asked for.
TEST(Alternatives, OffersInchDownsLast) {
    FinderOptions options;
    options.limit = 100000;
    const Size standard = parseSize("195/65R15");
    const std::vector<Alternative> found = findAlternatives(standard, options);
    const auto firstDown = std::find_if(
        found.begin(), found.end(), [](const Alternative& a) { return a.size.wheel_inch < 15; });
    ASSERT_NE(firstDown, found.end());
    EXPECT_TRUE(std::all_of(firstDown, found.end(),
                            [](const Alternative& a) { return a.size.wheel_inch < 15; }));
    options.wheels = {14};
    options.limit = 1;
    EXPECT_EQ(sizes(findAlternatives(standard, options)), std::vector<std::string>{"185/75R14"});
}

// Widths beyond 30 mm of the standard's only when asked for.
TEST(Alternatives, LooksAtWideWidthsOnlyWhenAsked) {
    const Size standard = parseSize("195/65R15");
    FinderOptions options;
    options.limit = 100000;
    EXPECT_EQ(finderWidths(standard, options), (std::pair{165, 225}));
    for (const Alternative& a : findAlternatives(standard, options)) {
        EXPECT_LE(std::abs(a.size.width_mm - 195), 30) << a.size.normalised();
    }
    options.widths = {{125, 355}};
    EXPECT_EQ(sizes(findAlternatives(standard, options)).size(), 390u);
}

// With a service description on the standard tyre, each row names the lowest load index that
// carries its load at the placard pressure: 91 (615 kg at 240 kPa) as a standard-load tyre, 97
// as an XL tyre (XL 97 carries 625 kg at 240 kPa, XL 96 610 kg).
TEST(Alternatives, NameTheLoadIndexAReplacementNeeds) {
    FinderOptions options;
    options.limit = 3;
    for (const Alternative& a : findAlternatives(parseSize("195/65R15 91H"), options)) {
        EXPECT_EQ(a.needs_standard_load_index, 91);
        EXPECT_EQ(a.needs_extra_load_index, 97);
    }
    // At 210 kPa the car asks 570 kg of 91: 91 again, and XL 98 (580 kg at 210 kPa, 97 565 kg).
    options.pressure_kpa = 210;
    const Alternative first = findAlternatives(parseSize("195/65R15 91H"), options).front();
    EXPECT_EQ(first.needs_standard_load_index, 91);
    EXPECT_EQ(first.needs_extra_load_index, 98);
}

TEST(Alternatives, KeepsToTheToleranceWidthsAndTheInspectionWindow) {
    FinderOptions options;
    options.limit = 100000;
    options.within_percent = 5;
    options.widths = {{185, 225}};
    const Size standard = parseSize("195/65R15");
    const std::vector<Alternative> found = findAlternatives(standard, options);
    ASSERT_FALSE(found.empty());
    for (const Alternative& a : found) {
        SCOPED_TRACE(a.size.normalised());
        EXPECT_LE(std::abs(a.difference_percent), 5);
        EXPECT_GE(a.size.width_mm, 185);
        EXPECT_LE(a.size.width_mm, 225);
        // Within 5 % but above 100/94 of 40 km/h: larger sizes from +6.38 % fail anyway, so
        // the larger side is cut at 42.55 km/h.
        EXPECT_LE(a.actual_kmh_at_40, 4000.0 / 94);
        EXPECT_NE(a.size.normalised(), "195/65R15");
    }
    options.within_percent = 0;
    EXPECT_TRUE(findAlternatives(standard, options).empty()) << "no other grid size is 634.5 mm";
}

} // namespace
} // namespace tavrino::tyre
