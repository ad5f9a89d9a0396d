#pragma once

#include "tyre/speed_symbol.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrino::tyre {

// Metric sizes with a "P" in front are made to the American passenger-car tables, with "LT" in
// front to the American light-truck ones; the geometry is the same.
enum class SizePrefix { None, P, LT };

// How the size names its dimensions.
enum class SizeForm {
    Metric,    // "195/65R15": width mm / aspect % R wheel
    NoAspect,  // "145R12", "185R14C": no aspect ratio printed, the 82 series
    Flotation, // "31x10.50R15": outer diameter in inches x width in inches R wheel
};
// Flotation sizes, as tyre and vehicle makers explain them: "31 = Overall diameter in inches,
// 10.5 = Section width in inches" (https://vehicleinfo.mopar.com/assets/publications/en-us/Ram/
// 2022/2500_3500/om_html/GUID-62A47E01-2B15-4525-85BF-ABB940EF4B18.html), "31 × 15.50 – 15"
// (https://mitas-tires.com/en-us/tech/markings-and-definitions).

// The aspect ratio of a metric size printed without one ("145R12"): the 82 series, the nominal
// ratio ISO 4000-1 gives such sizes (section height 82 % of the width).
inline constexpr int noAspectSeries = 82;

// The lowest ply rating of a light-truck tyre: passenger-car tyres count as 4PR, the kei
// truck's 145R12 is 6PR and 8PR ("乗用車が4PR相当", http://www.hinanet.ne.jp/~k-truck/tyre.htm).
inline constexpr int lightTruckPlyRating = 6;

// Whether the tyre takes an inner tube: "TL" tubeless, "TT" tube type.
enum class TubeMarking { Tubeless, TubeType };

// A tyre as printed on its sidewall: "P225/45ZR17 94W XL", "145/80R12 80/78N LT",
// "33x12.50R15 108Q LT", "145R12 6PR".
struct Size {
    SizeForm form = SizeForm::Metric;
    SizePrefix prefix = SizePrefix::None;
    double width_mm = 0;    // a flotation size's inches in mm: 10.50 is 266.7
    int aspect_percent = 0; // 82 for NoAspect; 0 for Flotation
    int wheel_inch = 0;
    int flotation_diameter_tenths = 0;  // Flotation: the outer diameter, 31 is 310
    int flotation_width_hundredths = 0; // Flotation: the width, 10.50 is 1050
    bool zr = false;                    // "ZR" in place of "R"
    bool commercial = false;            // "C" after the wheel: a van or light-truck tyre
    bool light_truck = false;           // "LT" after the size ("145/80R12 80/78N LT")
    std::optional<int> ply_rating;      // "6PR"
    std::optional<int> load_index;      // the single-wheel index, 80 of "80/78N"
    std::optional<double> load_kg;      // from the load-index table
    std::optional<int> dual_load_index; // the index for twin wheels, 78 of "80/78N"
    std::optional<double> dual_load_kg;
    bool service_bracketed = false;   // "(94Y)": the whole service description in brackets
    std::optional<SpeedRating> speed; // the service description's symbol, or what "ZR" says
    bool extra_load = false;          // "XL" (or "RF", "REINFORCED", "EXTRA LOAD"): reinforced
    // The markings of the sidewall beyond the size, each read and kept.
    bool mud_snow = false;           // "M+S" (or "M/S", "M&S"): mud and snow
    bool studless = false;           // "STUDLESS" or "スタッドレス": a winter tyre
    std::optional<TubeMarking> tube; // "TL" or "TT"
    // How the sidewall says the tyre runs flat: "RFT", "ROF", "RSC", "SSR", "ZP", "DSST", "EMT",
    // "ランフラット" (upper case, as printed).
    std::optional<std::string> run_flat;
    bool run_flat_construction = false; // "RF" in place of "R": "205/55RF16 91V"
    std::optional<char> speed_in_size;  // "195SR14", "185/70HR13", "225/50VR16": S, H, V
    // The load indices are not printed but those of the light-truck size a ply-rated size is
    // published to equal ("145R12 6PR": 80/78), see tyre/ply_rating.h.
    bool service_from_ply_rating = false;

    // The size as printed, every marker in one order: "LT265/75R16 123/120S",
    // "225/45ZR17 (94Y)", "215/65R16C 109/107T", "195/65R15". Two different tyres never print
    // alike, and the text reads back as the same size.
    std::string normalised() const;

    // Whether a light-truck tyre: "LT" before or after, or a light-truck ply rating.
    bool lightTruck() const {
        return prefix == SizePrefix::LT || light_truck ||
               (ply_rating && *ply_rating >= lightTruckPlyRating);
    }

    // Whether a light-truck or van tyre (LT, C, 6PR and up): made to other load-inflation
    // tables than a passenger-car tyre.
    bool lightTruckOrVan() const { return lightTruck() || commercial; }
};

// The size parts' ranges a text may hold.
inline constexpr int narrowestWidth = 100, widestWidth = 999;
inline constexpr int lowestAspect = 20, highestAspect = 100;
inline constexpr int smallestWheel = 10, largestWheel = 30;
inline constexpr int smallestPlyRating = 2, largestPlyRating = 30;
// A flotation size's outer diameter (tenths of an inch) and width (hundredths of an inch).
inline constexpr int smallestFlotationDiameter = 200, largestFlotationDiameter = 600;
inline constexpr int narrowestFlotationWidth = 500, widestFlotationWidth = 2000;
inline constexpr std::size_t longestSizeText = 40; // characters

// Reads a size in any of the printed forms: "195/65R15", "195/65 R15", "195/65ZR15",
// "195/65-15", "195/65/15", "145R12", "31x10.50R15", the older "195SR14" and "185/70HR13" with
// the speed symbol in the size, the run-flat "205/55RF16", with the prefixes "P" and "LT", a "C"
// after the wheel, an optional service description ("91H", "91(V)", "(94Y)", "104/101S"), "XL"
// (or "RF", "REINFORCED", "EXTRA LOAD"), a ply rating ("6PR"), "LT" after the size and the
// sidewall's markings ("M+S", "STUDLESS", "TL", "RFT", …), in full-width characters too.
// Refuses what no tyre is: a dual load index on a passenger-car tyre, a dual index above the
// single one, "P" or "XL" on a light-truck or van tyre. Throws InputError naming the part that
// is wrong and what would be right. Reads left to right in one pass: the work and the stack do
// not grow with the text beyond that.
Size parseSize(std::string_view text);

} // namespace tavrino::tyre
