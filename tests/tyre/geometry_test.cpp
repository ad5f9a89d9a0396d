#include "calc/list_items.h"
#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "tyre/alternatives.h"
#include "tyre/geometry.h"
#include "tyre/number_text.h"

#include <gtest/gtest.h>

namespace tavrino::tyre {
namespace {

struct Measured {
    const char* size;
    double sidewall, diameter, circumference, revolutions;
};

// Worked by hand: sidewall = width × aspect / 100 (82 for a size printed without an aspect
// ratio), diameter = 2 × sidewall + 25.4 × wheel, a flotation size's diameter its first number
// in inches, circumference = π × diameter, revolutions = 1,000,000 / circumference.
TEST(Geometry, MatchesHandWorkedValues) {
    const Measured cases[] = {{"195/65R15", 126.75, 634.5, 1993.3405, 501.6704},
                              {"205/55R16", 112.75, 631.9, 1985.1724, 503.7346},
                              {"155/65R14", 100.75, 557.1, 1750.1813, 571.3694},
                              {"245/35R20", 85.75, 679.5, 2134.7122, 468.4472},
                              {"145R12 6PR", 118.9, 542.6, 1704.6282, 586.6382},
                              {"31x10.50R15", 203.2, 787.4, 2473.6901, 404.2544},
                              {"33x12.50R15LT 108Q", 228.6, 838.2, 2633.283, 379.7541}};
    for (const Measured& c : cases) {
        SCOPED_TRACE(c.size);
        const Geometry g = geometryOf(parseSize(c.size));
        EXPECT_EQ(g.sidewall_mm, c.sidewall);
        EXPECT_EQ(g.diameter_mm, c.diameter);
        EXPECT_NEAR(g.circumference_mm, c.circumference, 5e-5);
        EXPECT_NEAR(g.revolutions_per_km, c.revolutions, 5e-5);
    }
}

// The diameter as the tool prints it is the window's text for every size of the finder's grid
// that the window's lists can hold.
TEST(Geometry, PrintsTheWindowsDiameterForEveryGridSize) {
    const auto inList = [](calc::Field list, int value) {
        return calc::listOf(list)->holds(std::to_string(value));
    };
    int compared = 0;
    for (int width = gridNarrowest; width <= gridWidest; width += gridWidthStep) {
        for (int aspect = gridLowestAspect; aspect <= gridHighestAspect; aspect += gridAspectStep) {
            for (int wheel = gridSmallestWheel; wheel <= gridLargestWheel; ++wheel) {
                if (!inList(calc::Field::standardAspectRatio, aspect) ||
                    !inList(calc::Field::standardWheelSize, wheel)) {
                    continue;
                }
                calc::MemoryFieldSet fields;
                fields.set(calc::Field::standardWidth, std::to_string(width));
                fields.set(calc::Field::standardAspectRatio, std::to_string(aspect));
                fields.set(calc::Field::standardWheelSize, std::to_string(wheel));
                calc::Recalculate(fields);
                Size size;
                size.width_mm = width;
                size.aspect_percent = aspect;
                size.wheel_inch = wheel;
                ASSERT_EQ(shortestText(geometryOf(size).diameter_mm),
                          fields.text(calc::Field::standardDiameter))
                    << size.normalised();
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 24 * 12 * 15); // the list lacks only the aspect ratio 25
}

TEST(Geometry, ActualSpeedScalesByTheDiameters) {
    const Size standard = parseSize("195/65R15");
    EXPECT_EQ(actualOnComparison(100, standard, standard), 100);
    EXPECT_DOUBLE_EQ(actualOnComparison(100, standard, parseSize("205/55R16")),
                     100 * 631.9 / 634.5);
}

TEST(NumberText, WritesShortestAndFixedForms) {
    EXPECT_EQ(shortestText(634.5), "634.5");
    EXPECT_EQ(shortestText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(fixedText(4000.0 / 94, 2), "42.55");
    EXPECT_EQ(fixedText(340.0 / 11, 2), "30.91");
    EXPECT_EQ(fixedText(-0.001, 2), "0.00");
    EXPECT_EQ(fixedText(-2.6, 1), "-2.6");
}

} // namespace
} // namespace tavrino::tyre
