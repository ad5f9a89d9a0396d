#pragma once

#include "tyre/geometry.h"
#include "tyre/japan_inspection.h"
#include "tyre/load_pressure.h"
#include "tyre/size.h"
#include "tyre/unece_r39.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrino::tyre {

struct TyreFacts {
    Size size;
    Geometry geometry;
};

struct SpeedometerRow {
    double meter_kmh = 0;
    double actual_kmh = 0;
};

// Everything known about fitting the comparison tyre in place of the standard one, as plain
// data for a front end to print or turn into JSON. Speeds assume a meter that was exact on the
// standard tyre.
struct Report {
    TyreFacts standard;
    TyreFacts comparison;
    double difference_mm = 0;      // comparison diameter minus standard diameter
    double difference_percent = 0; // of the standard diameter
    std::vector<SpeedometerRow> speedometer;
    JapanInspection inspection_japan;
    std::vector<R39Check> unece_r39;
    std::optional<LoadPressure> load_pressure; // when a placard pressure was given
    std::vector<std::string> warnings;         // Japanese sentences
};

// Meter readings of the speedometer table: 20 to 140 km/h in steps of 20.
inline constexpr double speedometerReadings[] = {20, 40, 60, 80, 100, 120, 140};

// The report of two sizes; with the vehicle's placard pressure for the standard tyre, the loads
// both tyres carry at it, tyres without XL read from `standardLoad` (throws InputError as
// compareLoads does).
Report compare(const Size& standard, const Size& comparison,
               std::optional<int> pressureKpa = std::nullopt,
               LoadTable standardLoad = defaultStandardLoadTable);

// How a speed rating reads in a report: "H（210 km/h）", "(Y)（300 km/h 超）".
std::string speedRatingText(const SpeedRating& rating);

} // namespace tavrino::tyre
