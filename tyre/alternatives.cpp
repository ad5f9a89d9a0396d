#include "tyre/alternatives.h"

#include "tyre/geometry.h"
#include "tyre/japan_inspection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace tavrino::tyre {

namespace {

bool wheelWanted(const FinderOptions& options, int wheel) {
    return options.wheels.empty() ||
           std::find(options.wheels.begin(), options.wheels.end(), wheel) != options.wheels.end();
}

} // namespace

std::vector<Alternative> findAlternatives(const Size& standard, const FinderOptions& options) {
    const double standardDiameter = diameterFiftieths(standard);
    std::vector<Alternative> found;
    for (int width = gridNarrowest; width <= gridWidest; width += gridWidthStep) {
        if (width < options.narrowest_mm || width > options.widest_mm) {
            continue;
        }
        for (int aspect = gridLowestAspect; aspect <= gridHighestAspect; aspect += gridAspectStep) {
            for (int wheel = gridSmallestWheel; wheel <= gridLargestWheel; ++wheel) {
                if (!wheelWanted(options, wheel)) {
                    continue;
                }
                Size size;
                size.width_mm = width;
                size.aspect_percent = aspect;
                size.wheel_inch = wheel;
                const double difference = diameterFiftieths(size) - standardDiameter;
                const bool same = width == standard.width_mm && aspect == standard.aspect_percent &&
                                  wheel == standard.wheel_inch;
                // Whole numbers on the left: the tolerance is the one rounded value.
                if (same ||
                    std::abs(difference) * 100 > options.within_percent * standardDiameter) {
                    continue;
                }
                const JapanInspection inspection = inspectJapan(standard, size);
                if (!inspection.since_2007.pass) {
                    continue;
                }
                found.push_back({size, diameterFiftieths(size) / 50, difference / 50,
                                 difference * 100 / standardDiameter, inspection.actual_kmh, true});
            }
        }
    }
    const auto rank = [&](const Alternative& a) {
        return std::tuple(std::abs(a.difference_mm), std::abs(a.size.width_mm - standard.width_mm),
                          a.size.width_mm, a.size.aspect_percent, a.size.wheel_inch);
    };
    std::sort(found.begin(), found.end(),
              [&](const Alternative& a, const Alternative& b) { return rank(a) < rank(b); });
    if (found.size() > options.limit) {
        found.resize(options.limit);
    }
    return found;
}

} // namespace tavrino::tyre
