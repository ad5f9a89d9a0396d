#include "tyre/alternatives.h"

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

// Worked out apart from the finder over the same grid: ties in diameter go to the width
// closer to 195 (225 before 135, 175 before 325).
TEST(Alternatives, RanksByDiameterThenByWidth) {
    FinderOptions options;
    options.wheels = {16, 17};
    options.limit = 7;
    const std::vector<Alternative> found = findAlternatives(parseSize("195/65R15"), options);
    EXPECT_EQ(sizes(found),
              (std::vector<std::string>{"285/40R16", "225/45R17", "135/75R17", "145/70R17",
                                        "175/65R16", "325/35R16", "185/55R17"}));
    EXPECT_EQ(found[0].diameter_mm, 634.4);
    EXPECT_EQ(found[0].difference_mm, -0.1);
    EXPECT_DOUBLE_EQ(found[0].difference_percent, -5.0 * 100 / 31725);
    EXPECT_DOUBLE_EQ(found[0].actual_kmh_at_40, 40 * 31720.0 / 31725);
    EXPECT_TRUE(found[0].inspection_pass);

    options.limit = 1000;
    EXPECT_EQ(findAlternatives(parseSize("195/65R15"), options).size(), 82u);
}

TEST(Alternatives, KeepsToTheToleranceWidthsAndTheInspectionWindow) {
    FinderOptions options;
    options.limit = 100000;
    options.within_percent = 5;
    options.narrowest_mm = 185;
    options.widest_mm = 225;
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
