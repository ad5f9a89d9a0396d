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

// The sizes a tyre shop offers for an inch-up of 195/65R15: 10 mm wider for each inch.
TEST(Alternatives, RanksTheShopsInchUpSizesFirst) {
    FinderOptions options;
    options.wheels = {16, 17, 18};
    options.limit = 5;
    const std::vector<Alternative> found = findAlternatives(parseSize("195/65R15"), options);
    for (const char* offered : {"205/55R16", "215/45R17", "225/40R18"}) {
        SCOPED_TRACE(offered);
        EXPECT_NE(std::find(sizes(found).begin(), sizes(found).end(), offered), sizes(found).end());
    }
    for (const Alternative& a : found) {
        EXPECT_EQ(a.width_steps_off, 0);
    }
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
    EXPECT_EQ(std::vector(kei.begin(), kei.begin() + 2),
              (std::vector<std::string>{"165/55R15", "165/50R15"}));
    EXPECT_EQ(kei[2], "175/45R16");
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
