#include "cli/report_json.h"

#include "cli/wheels_json.h"
#include "tyre/ply_rating.h"

#include <nlohmann/json.hpp>

namespace tavrino::cli {

using Json = nlohmann::ordered_json;

namespace {

// A whole number as a JSON integer (a load of 615 kg, a width of 195 mm), any other as it is
// (46.2 kg, 266.7 mm).
Json measure(double value) {
    const auto whole = static_cast<long long>(value);
    return static_cast<double>(whole) == value ? Json(whole) : Json(value);
}

const char* formName(tyre::SizeForm form) {
    switch (form) {
    case tyre::SizeForm::Metric:
        return "metric";
    case tyre::SizeForm::NoAspect:
        return "no_aspect";
    case tyre::SizeForm::Flotation:
        return "flotation";
    }
    return "";
}

Json prefixJson(tyre::SizePrefix prefix) {
    switch (prefix) {
    case tyre::SizePrefix::P:
        return "P";
    case tyre::SizePrefix::LT:
        return "LT";
    case tyre::SizePrefix::None:
        break;
    }
    return nullptr;
}

// The letters between the series and the wheel as printed: "R", "ZR", "HR", "RF", "ZRF".
std::string constructionText(const tyre::Size& size) {
    return (size.speed_in_size ? std::string(1, *size.speed_in_size) : "") +
           (size.zr ? "ZR" : "R") + (size.run_flat_construction ? "F" : "");
}

Json tyreJson(const tyre::TyreFacts& facts) {
    const tyre::Size& size = facts.size;
    const tyre::Geometry& geometry = facts.geometry;
    Json json = {{"size", size.normalised()},
                 {"form", formName(size.form)},
                 {"construction", constructionText(size)},
                 {"prefix", prefixJson(size.prefix)},
                 {"light_truck", size.lightTruck()},
                 {"commercial", size.commercial},
                 {"extra_load", size.extra_load},
                 {"mud_snow", size.mud_snow},
                 {"studless", size.studless},
                 {"tube", size.tube ? Json(*size.tube == tyre::TubeMarking::Tubeless ? "TL" : "TT")
                                    : Json(nullptr)},
                 {"run_flat", size.run_flat || size.run_flat_construction},
                 {"run_flat_marking", size.run_flat ? Json(*size.run_flat) : Json(nullptr)},
                 {"width_mm", measure(size.width_mm)},
                 {"aspect_percent", size.aspect_percent},
                 {"wheel_inch", size.wheel_inch}};
    if (size.form == tyre::SizeForm::Flotation) {
        json["aspect_percent"] = nullptr;
        json["diameter_inch"] = measure(size.flotation_diameter_tenths / 10.0);
        json["width_inch"] = measure(size.flotation_width_hundredths / 100.0);
    }
    json["ply_rating"] = size.ply_rating ? Json(*size.ply_rating) : Json(nullptr);
    const auto equivalent = tyre::plyRatingEquivalent(size);
    json["ply_rating_equivalent"] = equivalent ? Json(equivalent->equivalent) : Json(nullptr);
    json["sidewall_mm"] = geometry.sidewall_mm;
    json["diameter_mm"] = geometry.diameter_mm;
    json["circumference_mm"] = geometry.circumference_mm;
    json["revolutions_per_km"] = geometry.revolutions_per_km;
    if (size.load_index) {
        json["load_index"] = *size.load_index;
        json["load_kg"] = measure(*size.load_kg);
    }
    if (size.dual_load_index) {
        json["dual_load_index"] = *size.dual_load_index;
        json["dual_load_kg"] = measure(*size.dual_load_kg);
    }
    if (size.speed) {
        json["speed_symbol"] = size.speed->symbol;
        json["speed_kmh"] = size.speed->kmh;
        json["speed_above"] = size.speed->above;
    }
    return json;
}

Json windowJson(const tyre::SpeedWindow& window) {
    return {{"low_kmh", window.low_kmh}, {"high_kmh", window.high_kmh}, {"pass", window.pass}};
}

const char* tableName(tyre::LoadTable table) {
    switch (table) {
    case tyre::LoadTable::JatmaStandardLoad:
        return "jatma_standard_load";
    case tyre::LoadTable::EtrtoStandardLoad:
        return "etrto_standard_load";
    case tyre::LoadTable::EtrtoExtraLoad:
        break;
    }
    return "etrto_extra_load";
}

Json loadPressureJson(const std::optional<tyre::LoadPressure>& loads) {
    if (!loads) {
        return nullptr;
    }
    return {{"pressure_kpa", loads->pressure_kpa},
            {"standard_table", tableName(loads->standard_table)},
            {"standard_table_edition", tyre::loadTableEdition(loads->standard_table)},
            {"standard_kg", measure(loads->standard_kg)},
            {"comparison_table", tableName(loads->comparison_table)},
            {"comparison_table_edition", tyre::loadTableEdition(loads->comparison_table)},
            {"comparison_kg", loads->comparison_kg ? measure(*loads->comparison_kg) : nullptr},
            {"comparison_needs_kpa",
             loads->comparison_needs_kpa ? Json(*loads->comparison_needs_kpa) : nullptr}};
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
                 {"load_pressure", loadPressureJson(report.load_pressure)},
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
        list.push_back(
            {{"size", a.size.normalised()},
             {"diameter_mm", a.diameter_mm},
             {"difference_mm", a.difference_mm},
             {"difference_percent", a.difference_percent},
             {"actual_kmh_at_40", a.actual_kmh_at_40},
             {"inspection_pass", a.inspection_pass},
             {"width_steps_off", a.width_steps_off},
             {"needs_load_index",
              a.needs_standard_load_index
                  ? Json{{"standard_load", *a.needs_standard_load_index},
                         {"extra_load", a.needs_extra_load_index ? Json(*a.needs_extra_load_index)
                                                                 : Json(nullptr)}}
                  : Json(nullptr)}});
    }
    return Json{{"standard", tyreJson({standard, tyre::geometryOf(standard)})},
                {"alternatives", list}}
        .dump();
}

} // namespace tavrino::cli
