#include "cli/wheels_json.h"

namespace tavrino::cli {

using Json = nlohmann::ordered_json;

namespace {

Json mountedJson(const tyre::MountedTyre& tyre) {
    Json json = {{"rim_width_in", tyre.wheel.width_in},
                 {"offset_mm", tyre.wheel.offset_mm},
                 {"section_width_mm", tyre.section_width_mm},
                 {"measuring_rim_in", nullptr},
                 {"approved_rim_in", nullptr},
                 {"approved_rim_source", nullptr},
                 {"rim_approved", nullptr}};
    if (tyre.measuring_rim_in) {
        json["measuring_rim_in"] = *tyre.measuring_rim_in;
    }
    if (tyre.approved_rim_in) {
        json["approved_rim_in"] = {tyre.approved_rim_in->low_in, tyre.approved_rim_in->high_in};
        json["approved_rim_source"] = *tyre.approved_rim_source == tyre::RimRangeSource::Published
                                          ? "published"
                                          : "measuring_rim_rule";
    }
    if (tyre.rim_approved) {
        json["rim_approved"] = *tyre.rim_approved;
    }
    return json;
}

} // namespace

Json wheelsJson(const tyre::WheelChange& change) {
    Json json = {{"outer_change_mm", change.outer_change_mm},
                 {"inner_change_mm", change.inner_change_mm},
                 {"tyre_outer_change_mm", change.tyre_outer_change_mm},
                 {"standard", mountedJson(change.standard)},
                 {"comparison", mountedJson(change.comparison)}};
    if (change.protrusion) {
        const tyre::Protrusion& protrusion = *change.protrusion;
        json["protrusion"] = {{"tyre_mm", protrusion.tyre_mm},
                              {"wheel_mm", protrusion.wheel_mm},
                              {"pass", nullptr},
                              {"vehicle", nullptr},
                              {"vehicle_assumed", protrusion.vehicle_assumed},
                              {"reason", nullptr}};
        if (protrusion.pass) {
            json["protrusion"]["pass"] = *protrusion.pass;
        }
        if (protrusion.vehicle) {
            json["protrusion"]["vehicle"] = tyre::vehicleKindKey(*protrusion.vehicle);
        }
        if (!protrusion.reason.empty()) {
            json["protrusion"]["reason"] = protrusion.reason;
        }
    }
    return json;
}

} // namespace tavrino::cli
