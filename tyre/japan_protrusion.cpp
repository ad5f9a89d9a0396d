#include "tyre/japan_protrusion.h"

#include "tyre/full_width.h"
#include "tyre/input_error.h"
#include "tyre/text_reader.h"

namespace tavrino::tyre {

VehicleKind parseVehicleKind(std::string_view text) {
    std::string folded = foldFullWidth(text, "車の種類").text;
    for (char& c : folded) {
        c = static_cast<char>(upper(c));
    }
    if (folded == "PASSENGER" || folded == "乗用") {
        return VehicleKind::Passenger;
    }
    if (folded == "GOODS" || folded == "貨物") {
        return VehicleKind::Goods;
    }
    throw InputError("車の種類 " + quoted(text) +
                     " は読めません（passenger（乗用）か goods（貨物））");
}

std::string_view vehicleKindKey(VehicleKind kind) {
    return kind == VehicleKind::Passenger ? "passenger" : "goods";
}

std::string_view vehicleKindName(VehicleKind kind) {
    return kind == VehicleKind::Passenger ? "乗用" : "貨物";
}

ProtrusionVerdict judgeTyreProtrusion(double tyreMm, double wheelMm,
                                      std::optional<VehicleKind> vehicle,
                                      bool lightTruckOrVanTyre) {
    ProtrusionVerdict verdict;
    verdict.vehicle = vehicle;
    if (!vehicle && !lightTruckOrVanTyre) {
        verdict.vehicle = VehicleKind::Passenger;
        verdict.vehicle_assumed = true;
    }
    // 細目告示 第22条第3項・第100条第2項: the wheel (ホイール) may not stand out on any vehicle.
    if (wheelMm > 0) {
        verdict.pass = false;
        verdict.wheel_out = true;
        return verdict;
    }
    if (!verdict.vehicle) {
        if (tyreMm <= 0) {
            verdict.pass = true; // nothing stands out, on any vehicle
        } else {
            verdict.reason =
                "小形トラック用（LT・C）のタイヤで、車の種類（乗用・貨物）が分からないため";
        }
        return verdict;
    }
    // 細目告示 第22条第3項・第100条第2項 (保安基準 第18条): less than 10 mm counts as none for a
    // 乗用自動車 only; any other vehicle's tyre may not stand out at all.
    verdict.pass = verdict.vehicle == VehicleKind::Passenger ? tyreMm < tyreProtrusionAllowanceMm
                                                             : tyreMm <= 0;
    return verdict;
}

} // namespace tavrino::tyre
