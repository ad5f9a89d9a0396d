#pragma once

#include "tyre/approved_rims.h"
#include "tyre/japan_protrusion.h"
#include "tyre/size.h"
#include "tyre/tyre_on_rim.h"
#include "tyre/wheel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrino::tyre {

// A tyre on the wheel it is mounted on.
struct MountedTyre {
    Wheel wheel;
    double section_width_mm = 0;            // on this wheel's rim
    std::optional<double> measuring_rim_in; // none where the tables give no rule
    std::optional<RimRange> approved_rim_in;
    std::optional<RimRangeSource> approved_rim_source; // with approved_rim_in
    std::optional<bool> rim_approved; // none where no range is known (a flotation size)
};

// How far the new tyre stands out of the fender line, from a gap measured on the car today.
struct Protrusion {
    double clearance_mm = 0;   // standard tyre's outer face to the fender line, positive inside
    double tyre_mm = 0;        // the new tyre beyond the fender line; negative inside it
    double wheel_mm = 0;       // the new rim's outer face (its nominal width) beyond the line
    double fender_line_mm = 0; // the fender line outward of the hub face, unrounded
    // Japan's rule for the vehicle's kind; none where it cannot be judged, for `reason`.
    std::optional<bool> pass;
    std::optional<VehicleKind> vehicle; // the kind judged for
    bool vehicle_assumed = false;       // passenger, as none was given
    std::string reason;
    bool wheel_out = false; // the wheel stands out, which fails on any vehicle
};

// Moving from the standard tyre and wheel to the comparison ones, on the same hub. Outward is
// away from the car; every figure in mm.
struct WheelChange {
    MountedTyre standard;
    MountedTyre comparison;
    double outer_change_mm = 0;      // the rim's outer face, outward
    double inner_change_mm = 0;      // the rim's inner face, toward the suspension
    double tyre_outer_change_mm = 0; // the tyre's outer face, outward
    std::optional<Protrusion> protrusion;
    std::vector<std::string> warnings; // Japanese sentences
};

// Throws InputError when the wheel's diameter is given and is not the tyre's rim diameter;
// `which` names the tyre ("比較タイヤ").
void requireFits(const Size& size, const Wheel& wheel, const char* which);

// The wheel of the comparison tyre when none other is given: the standard tyre's, which only
// takes a tyre of the same rim diameter. Throws InputError otherwise.
Wheel sameWheel(const Size& standard, const Wheel& wheel, const Size& comparison);

// Throws InputError when a wheel's diameter is not its tyre's rim diameter. The protrusion, with
// a clearance, is judged for the vehicle's kind (see judgeTyreProtrusion).
WheelChange compareWheels(const Size& standard, const Wheel& standardWheel, const Size& comparison,
                          const Wheel& comparisonWheel, std::optional<double> clearanceMm,
                          std::optional<VehicleKind> vehicle);

// "12.5", "-3", "０": the gap in mm from the standard tyre's outer face to the fender line,
// positive inside, within ±200 mm, to 0.1 mm. Throws InputError.
double parseClearance(std::string_view text);

} // namespace tavrino::tyre
