#include "cli/report_json.h"

#include "cli/wheels_json.h"

#include <nlohmann/json.hpp>

namespace tavrino::cli {

using Json = nlohmann::ordered_json;

namespace {

Json tyreJson(const tyre::TyreFacts& facts) {
    const tyre::Size& size = facts.size;
    const tyre::Geometry& geometry = facts.geometry;
    Json json = {{"size", size.normalised()},
                 {"width_mm", size.width_mm},
                 {"aspect_percent", size.aspect_percent},
                 {"wheel_inch", size.wheel_inch},
                 {"sidewall_mm", geometry.sidewall_mm},
                 {"diameter_mm", geometry.diameter_mm},
                 {"circumference_mm", geometry.circumference_mm},
                 {"revolutions_per_km", geometry.revolutions_per_km}};
    if (size.load_index) {
        json["load_index"] = *size.load_index;
        json["load_kg"] = *size.load_kg;
    }
    if (size.speed) {
        json["speed_symbol"] = size.speed->symbol;
        json["speed_kmh"] = size.speed->kmh;
    }
    return json;
}

Json windowJson(const tyre::SpeedWindow& window) {
    return {{"low_kmh", window.low_kmh}, {"high_kmh", window.high_kmh}, {"pass", window.pass}};
}

} // namespace

std::string reportJson(const tyre::Report& report, const std::optional<tyre::WheelChange>& wheels) {
    Json speedometer = Json::array();
    for (const tyre::SpeedometerRow& row : report.speedometer) {
        speedometer.push_back({{"meter_kmh", row.meter_kmh}, {"actual_kmh", row.actual_kmh}});
    }
    Json r39 = Json::array();
    for (const tyre::R39Check& check : report.unece_r39) {
        r39.push_back({{"actual_kmh", check.actual_kmh},
                       {"shown_kmh", check.shown_kmh},
                       {"pass", check.pass}});
    }
    const tyre::JapanInspection& japan = report.inspection_japan;
    Json json = {{"standard", tyreJson(report.standard)},
                 {"comparison", tyreJson(report.comparison)},
                 {"difference_mm", report.difference_mm},
                 {"difference_percent", report.difference_percent},
                 {"speedometer", speedometer},
                 {"inspection_japan",
                  {{"meter_kmh", japan.meter_kmh},
                   {"actual_kmh", japan.actual_kmh},
                   {"since_2007", windowJson(japan.since_2007)},
                   {"before_2007", windowJson(japan.before_2007)}}},
                 {"unece_r39", r39},
                 {"warnings", report.warnings}};
    if (wheels) {
        json["wheels"] = wheelsJson(*wheels);
    }
    return json.dump();
}

std::string alternativesJson(const tyre::Size& standard,
                             const std::vector<tyre::Alternative>& found) {
    Json list = Json::array();
    for (const tyre::Alternative& a : found) {
        list.push_back({{"size", a.size.normalised()},
                        {"diameter_mm", a.diameter_mm},
                        {"difference_mm", a.difference_mm},
                        {"difference_percent", a.difference_percent},
                        {"actual_kmh_at_40", a.actual_kmh_at_40},
                        {"inspection_pass", a.inspection_pass}});
    }
    return Json{{"standard", tyreJson({standard, tyre::geometryOf(standard)})},
                {"alternatives", list}}
        .dump();
}

} // namespace tavrino::cli
