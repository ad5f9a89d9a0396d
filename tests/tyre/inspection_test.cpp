#include "tyre/japan_inspection.h"
#include "tyre/unece_r39.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace tavrino::tyre {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(JapanInspection, WindowsAtFortyAreThePublishedFigures) {
    const JapanInspection inspection = inspectJapan(40, 40);
    EXPECT_EQ(inspection.since_2007.low_kmh, 340.0 / 11);   // 30.91
    EXPECT_EQ(inspection.since_2007.high_kmh, 4000.0 / 94); // 42.55
    EXPECT_EQ(inspection.before_2007.low_kmh, 340.0 / 11);
    EXPECT_EQ(inspection.before_2007.high_kmh, 4000.0 / 90); // 44.44
    EXPECT_TRUE(inspection.since_2007.pass);
    EXPECT_DOUBLE_EQ(inspection.since_2007.margin_kmh, 4000.0 / 94 - 40);
}

struct Boundary {
    const char* name;
    double actual;
    bool since2007, before2007;
};

TEST(JapanInspection, BoundsBelongToTheWindow) {
    const Boundary cases[] = {
        {"low bound", 340.0 / 11, true, true},
        {"just below the low bound", std::nextafter(340.0 / 11, 0), false, false},
        {"high bound from 2007", 4000.0 / 94, true, true},
        {"just above it", std::nextafter(4000.0 / 94, infinity), false, true},
        {"high bound before 2007", 4000.0 / 90, false, true},
        {"just above that", std::nextafter(4000.0 / 90, infinity), false, false},
    };
    for (const Boundary& c : cases) {
        SCOPED_TRACE(c.name);
        const JapanInspection inspection = inspectJapan(40, c.actual);
        EXPECT_EQ(inspection.since_2007.pass, c.since2007);
        EXPECT_EQ(inspection.before_2007.pass, c.before2007);
        EXPECT_EQ(inspection.since_2007.margin_kmh >= 0, c.since2007);
    }
}

struct OnABound {
    const char* standard;
    const char* comparison;
    bool since2007, before2007;
};

// Pairs of sizes whose diameters stand exactly in the ratio of a bound pass, and the next width
// out fails: 345/30R20 is 50/47 of 125/25R24 (the 2007 high bound), 155/25R10 is 17/22 of
// 125/70R10 (the low bound), 175/40R15 is 10/9 of 125/25R16 (the high bound before 2007).
TEST(JapanInspection, SizesExactlyOnABoundPass) {
    const OnABound cases[] = {
        {"125/25R24", "345/30R20", true, true},  {"125/25R24", "355/30R20", false, true},
        {"125/70R10", "155/25R10", true, true},  {"125/70R10", "145/25R10", false, false},
        {"125/25R16", "175/40R15", false, true}, {"125/25R16", "185/40R15", false, false}};
    for (const OnABound& c : cases) {
        SCOPED_TRACE(std::string(c.standard) + " → " + c.comparison);
        const JapanInspection inspection =
            inspectJapan(parseSize(c.standard), parseSize(c.comparison));
        EXPECT_EQ(inspection.since_2007.pass, c.since2007);
        EXPECT_EQ(inspection.before_2007.pass, c.before2007);
    }
}

TEST(UneceR39, ShownSpeedNeverBelowActualNorTooFarAbove) {
    const auto passes = [](const char* standard, const char* comparison) {
        std::vector<bool> result;
        for (const R39Check& check : checkR39(parseSize(standard), parseSize(comparison))) {
            result.push_back(check.pass);
        }
        return result;
    };
    EXPECT_EQ(passes("195/65R15", "195/65R15"), (std::vector{true, true, true}));
    EXPECT_EQ(passes("195/65R15", "205/55R16"), (std::vector{true, true, true}));
    EXPECT_EQ(passes("205/55R16", "195/65R15"), (std::vector{false, false, false}));
    // 125/30R12 is exactly 1.2 times 125/25R10: shown 48 at 40 km/h is the limit 0.1·40 + 4.
    EXPECT_EQ(passes("125/30R12", "125/25R10"), (std::vector{true, false, false}));
    // A ratio of 1.138 is within 0.1·V2 + 4 at 40 and 80 km/h, not at 120 km/h.
    EXPECT_EQ(passes("195/65R15", "125/30R19"), (std::vector{true, true, false}));

    const auto checks = checkR39(parseSize("195/65R15"), parseSize("205/55R16"));
    EXPECT_EQ(checks[1].actual_kmh, 80);
    EXPECT_DOUBLE_EQ(checks[1].shown_kmh, 80 * 634.5 / 631.9);
}

} // namespace
} // namespace tavrino::tyre
