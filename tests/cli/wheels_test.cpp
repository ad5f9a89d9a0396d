#include "cli/tyre_report.h"
#include "cli/wheels_json.h"
#include "cli/wheels_text.h"
#include "tyre/input_error.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tavrino::cli {
namespace {

// The change of wheels the model makes of the wheel options' texts. Which option a bad one is
// told under is the tool's: rows of the CliRun table in tests/cli/process_test.cpp.
std::optional<tyre::WheelChange> readWheels(const WheelArguments& arguments,
                                            const std::string& standard,
                                            const std::string& comparison) {
    const model::Result result =
        model::compare(requestOf({standard, comparison, "", "", ""}, arguments));
    return result.wheels ? std::optional(result.wheels->change) : std::nullopt;
}

std::vector<std::string> keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> names;
    for (const auto& item : object.items()) {
        names.push_back(item.key());
    }
    return names;
}

std::string lineOf(const std::string& text, const std::string& start) {
    const std::size_t at = text.find("\n" + start);
    return at == std::string::npos ? "" : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST(CliWheels, PrintsTheWheelsAndTheVerdict) {
    const auto change = readWheels({"19x8.5J+45", "20×9.5J インセット38", "3", std::nullopt},
                                   "245/40R19", "245/35R20");
    ASSERT_TRUE(change);
    std::ostringstream out;
    printWheels(*change, out);
    const std::string text = out.str();
    EXPECT_EQ(lineOf(text, "ホイール "), "ホイール           19×8.5J+45  20×9.5J+38");
    EXPECT_EQ(lineOf(text, "適用リム幅 "), "適用リム幅           8J〜9.5J    8J〜9.5J");
    EXPECT_EQ(lineOf(text, "適用リム幅の出典"), "適用リム幅の出典       公表値        目安");
    EXPECT_EQ(lineOf(text, "リム外側の面"), "リム外側の面    19.7 mm 外へ");
    EXPECT_EQ(lineOf(text, "リム内側の面"), "リム内側の面    5.7 mm 内へ（サスペンション側）");
    EXPECT_EQ(lineOf(text, "比較タイヤ "), "比較タイヤ                    9.1 mm はみ出し");
    // The tyre is 9.1 mm out, under the passenger car's 10 mm, but the 9.5J rim's face, 6.95 mm
    // inside the 255.2 mm tyre's, stands out by 2.2 mm: the wheel may not.
    EXPECT_EQ(lineOf(text, "比較ホイール（リム）"),
              "比較ホイール（リム）          2.2 mm はみ出し");
    EXPECT_EQ(lineOf(text, "判定"), "判定                          不適合（ホイールがはみ出し）");
    EXPECT_NE(text.find("ホイール・ナット・キャップは少しでもはみ出すと不適合です"),
              std::string::npos);
}

// A van 5 mm out: no pass for a goods vehicle, nor without a kind for an LT tyre.
TEST(CliWheels, JudgesAVanByItsKind) {
    const std::string van = "195/80R15 107/105L LT";
    const struct {
        std::optional<std::string> vehicle;
        const char* kind;
        const char* verdict;
    } cases[] = {
        {std::nullopt, "不明（指定なし）", "判定できません（車の種類が不明）"},
        {"goods", "貨物", "不適合（貨物車ははみ出し不可）"},
        {"passenger", "乗用", "適合（10 mm 未満）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto change = readWheels({"15x6J+33", "15x6J+28", "0", c.vehicle}, van, van);
        std::ostringstream out;
        printWheels(*change, out);
        EXPECT_EQ(lineOf(out.str(), "車の種類"),
                  "車の種類                      " + std::string(c.kind));
        EXPECT_EQ(lineOf(out.str(), "判定"),
                  "判定                          " + std::string(c.verdict));
    }
    const auto json = wheelsJson(
        *readWheels({"15x6J+33", "15x6J+28", "0", std::nullopt}, van, van))["protrusion"];
    EXPECT_TRUE(json["pass"].is_null());
    EXPECT_TRUE(json["vehicle"].is_null());
    EXPECT_EQ(json["reason"],
              "小形トラック用（LT・C）のタイヤで、車の種類（乗用・貨物）が分からないため");
}

TEST(CliWheels, JsonHasTheListedKeys) {
    const auto change =
        readWheels({"19x8.5J+45", "19x10J+40", "0", std::nullopt}, "245/40R19", "245/40R19");
    const auto json = wheelsJson(*change);
    EXPECT_EQ(keys(json), (std::vector<std::string>{"outer_change_mm", "inner_change_mm",
                                                    "tyre_outer_change_mm", "standard",
                                                    "comparison", "protrusion"}));
    EXPECT_EQ(keys(json["comparison"]),
              (std::vector<std::string>{"rim_width_in", "offset_mm", "section_width_mm",
                                        "measuring_rim_in", "approved_rim_in",
                                        "approved_rim_source", "rim_approved"}));
    EXPECT_EQ(json["standard"]["approved_rim_source"], "published");
    EXPECT_EQ(json["standard"]["approved_rim_in"], (nlohmann::ordered_json{8.0, 9.5}));
    EXPECT_EQ(json["comparison"]["rim_approved"], false);
    EXPECT_EQ(json["outer_change_mm"], 24.1);
    EXPECT_EQ(keys(json["protrusion"]),
              (std::vector<std::string>{"tyre_mm", "wheel_mm", "pass", "vehicle", "vehicle_assumed",
                                        "reason"}));
    EXPECT_EQ(json["protrusion"]["vehicle"], "passenger");
    EXPECT_EQ(json["protrusion"]["vehicle_assumed"], true);
    EXPECT_TRUE(json["protrusion"]["reason"].is_null());

    const auto unknown = wheelsJson(*readWheels({"8J+0", std::nullopt, std::nullopt, std::nullopt},
                                                "31x10.50R15", "31x10.50R15"));
    EXPECT_TRUE(unknown["comparison"]["approved_rim_in"].is_null());
    EXPECT_TRUE(unknown["comparison"]["approved_rim_source"].is_null());
    const auto ruled = wheelsJson(
        *readWheels({"7J+48", std::nullopt, std::nullopt, std::nullopt}, "225/45R17", "235/45R17"));
    EXPECT_EQ(ruled["comparison"]["approved_rim_source"], "measuring_rim_rule");
    EXPECT_TRUE(unknown["comparison"]["rim_approved"].is_null());
    EXPECT_FALSE(unknown.contains("protrusion"));
}

} // namespace
} // namespace tavrino::cli
