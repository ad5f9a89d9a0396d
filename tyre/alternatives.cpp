#include "tyre/alternatives.h"

#include "tyre/geometry.h"
#include "tyre/japan_inspection.h"
#include "tyre/load_pressure.h"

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

// The smallest load index that carries the load at the pressure in the table, or nothing.
std::optional<int> neededIndex(LoadTable table, double kg, int kpa) {
    for (int index = 0; loadAtPressure(table, index, kpa); ++index) {
        if (*loadAtPressure(table, index, kpa) >= kg) {
            return index;
        }
    }
    return std::nullopt;
}

// A shop offers the wheels in this order: one inch up, two up and the same inch (a tyre of
// another width or series on today's wheels), then more inches up, and inch-downs last (they
// come when asked for with the wheels, or after all of those).
int shopTier(int inches) {
    return inches >= 0 && inches <= 2 ? 0 : inches > 0 ? 1 : 2;
}

// Within a tier, at equal closeness: +1 before +2 before the same inch, then up, then down.
int shopInchOrder(int inches) {
    return inches == 1 ? 0 : inches == 2 ? 1 : inches == 0 ? 2 : inches > 0 ? inches : 100 - inches;
}

// How much of the diameter a shop gives up for one 10 mm step nearer the width it fits: 1 %.
// The published inch-up sizes sit closest on this measure: 205/55R16 (0 steps, -0.41 %),
// 205/50R17 (1 step, +0.36 %) and 215/45R17 (0 steps, -1.45 %) for 195/65R15, before 205/60R16
// (0 steps, but +2.82 %).
constexpr double percentPerStep = 1;

} // namespace

std::pair<int, int> finderWidths(const Size& standard, const FinderOptions& options) {
    if (options.widths) {
        return *options.widths;
    }
    const double reach = finderWidthReach;
    return {std::max(gridNarrowest, static_cast<int>(std::ceil(standard.width_mm - reach))),
            std::min(gridWidest, static_cast<int>(std::floor(standard.width_mm + reach)))};
}

std::optional<int> finderPressure(const Size& standard, const FinderOptions& options) {
    const auto table = loadTableOf(standard, options.standard_load);
    if (!table) {
        return std::nullopt;
    }
    return options.pressure_kpa.value_or(referenceKpa(*table));
}

std::vector<Alternative> findAlternatives(const Size& standard, const FinderOptions& options) {
    if (options.pressure_kpa) {
        placardTable(standard, *options.pressure_kpa, options.standard_load);
    }
    const double standardDiameter = diameterFiftieths(standard);
    const auto [narrowest, widest] = finderWidths(standard, options);
    // The load the standard tyre carries at the placard pressure, which a replacement must.
    const int pressure = finderPressure(standard, options).value_or(0);
    const double standardKg = pressure > 0
                                  ? loadAtPressure(*loadTableOf(standard, options.standard_load),
                                                   *standard.load_index, pressure)
                                        .value_or(0)
                                  : 0;
    std::vector<Alternative> found;
    for (int width = gridNarrowest; width <= gridWidest; width += gridWidthStep) {
        if (width < narrowest || width > widest) {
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
                const bool same = standard.form == SizeForm::Metric && width == standard.width_mm &&
                                  aspect == standard.aspect_percent && wheel == standard.wheel_inch;
                // Whole numbers on the left: the tolerance is the one rounded value.
                if (same ||
                    std::abs(difference) * 100 > options.within_percent * standardDiameter) {
                    continue;
                }
                const JapanInspection inspection = inspectJapan(standard, size);
                if (!inspection.since_2007.pass) {
                    continue;
                }
                Alternative alternative;
                alternative.size = size;
                alternative.diameter_mm = diameterFiftieths(size) / 50;
                alternative.difference_mm = difference / 50;
                alternative.difference_percent = difference * 100 / standardDiameter;
                alternative.actual_kmh_at_40 = inspection.actual_kmh;
                alternative.inspection_pass = true;
                const double shopWidth =
                    standard.width_mm + widthPerInch * (wheel - standard.wheel_inch);
                alternative.width_steps_off =
                    static_cast<int>(std::lround(std::abs(width - shopWidth) / gridWidthStep));
                if (standardKg > 0) {
                    alternative.needs_standard_load_index =
                        neededIndex(options.standard_load, standardKg, pressure);
                    alternative.needs_extra_load_index =
                        neededIndex(LoadTable::EtrtoExtraLoad, standardKg, pressure);
                }
                found.push_back(alternative);
            }
        }
    }
    const auto rank = [&](const Alternative& a) {
        const int inches = a.size.wheel_inch - standard.wheel_inch;
        return std::tuple(shopTier(inches),
                          a.width_steps_off + std::abs(a.difference_percent) / percentPerStep,
                          shopInchOrder(inches), a.size.width_mm, a.size.aspect_percent);
    };
    std::sort(found.begin(), found.end(),
              [&](const Alternative& a, const Alternative& b) { return rank(a) < rank(b); });
    if (found.size() > options.limit) {
        found.resize(options.limit);
    }
    return found;
}

} // namespace tavrino::tyre
