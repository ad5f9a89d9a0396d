// The window's design tables against the calculator's fields, and what a screen reader is told
// after a pass.
#include "calc/list_items.h"
#include "calc/memory_field_set.h"
#include "design/announcement.h"
#include "design/layout.h"
#include "design/window.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace tavrino::design {
namespace {

using enum calc::Field;

TEST(Layout, EveryFieldIsAControlOfItsKind) {
    for (const calc::FieldRow& row : calc::fieldTable) {
        const std::string_view name = row.control;
        const ControlDesign& control = designOf(name);
        const auto field = *calc::fieldNamed(name);
        EXPECT_EQ(control.kind, calc::listOf(field) ? ControlKind::List : ControlKind::Edit)
            << name;
    }
    for (const ControlDesign& control : mainWindowLayout()) {
        if (control.kind == ControlKind::List || control.kind == ControlKind::Edit) {
            EXPECT_TRUE(calc::fieldNamed(control.name)) << control.name;
        }
    }
}

// The table of fields names what the layout has: its captions are labels, its page keys and its
// places in the news each belong to one field.
TEST(Layout, TheTableOfFieldsNamesLabelsAndDistinctKeys) {
    std::set<std::string_view> keys;
    std::set<int> told;
    for (const calc::FieldRow& row : calc::fieldTable) {
        SCOPED_TRACE(row.control);
        for (const std::string_view label : row.captions) {
            if (label.empty())
                continue;
            const auto layout = mainWindowLayout();
            const auto found =
                std::find_if(layout.begin(), layout.end(),
                             [&](const ControlDesign& c) { return c.name == label; });
            ASSERT_NE(found, layout.end()) << label;
            EXPECT_EQ(found->kind, ControlKind::Label) << label;
        }
        if (!row.pageKey.empty()) {
            EXPECT_TRUE(keys.insert(row.pageKey).second) << row.pageKey;
        }
        if (row.told > 0) {
            EXPECT_TRUE(told.insert(row.told).second) << row.told;
        }
    }
    // Told from 1 on, without a gap.
    EXPECT_EQ(told.empty() ? 0 : *told.rbegin(), static_cast<int>(told.size()));
}

TEST(Layout, ControlsAreSpokenByTheirCaptions) {
    EXPECT_EQ(spokenName(designOf("Edit1")), "標準タイヤ タイヤ幅");
    EXPECT_EQ(spokenName(designOf("Edit6")), "比較タイヤは標準タイヤに比べ");
    EXPECT_EQ(spokenName(designOf("Button2")), "閉じる");
    EXPECT_EQ(spokenName(designOf("Memo1")), "免責事項");
}

TEST(Window, OpensAt361By217) {
    EXPECT_EQ(startSize(), (Size{361, 217}));
}

// The controls after a pass showed its writes.
calc::MemoryFieldSet shownTexts(const std::vector<std::pair<calc::Field, std::string>>& texts) {
    calc::MemoryFieldSet controls;
    for (const auto& [field, text] : texts)
        controls.set(field, text);
    return controls;
}

TEST(Announcements, TellTheMessageAndTheActualValuesThatChanged) {
    const auto controls = shownTexts({{sizeMessage, "約 0.41%　小さいです"},
                                      {actualSpeed, "99.6"},
                                      {actualDistance, "995.9"},
                                      {fuelEconomy, ""},
                                      {standardDiameter, "634.5"}});
    struct Case {
        const char* name;
        calc::HeldFieldSet::Shown shown;
        std::string news;
    };
    const Case cases[] = {
        {"message and changed values, in the window's order",
         {{actualDistance, actualSpeed, standardDiameter}, true},
         "約 0.41%　小さいです、実際の数値 時速(Km/h) 99.6、実際の数値 距離(Km) 995.9"},
        {"message written but unchanged", {{}, true}, "約 0.41%　小さいです"},
        {"a value without the message", {{actualSpeed}, false}, "実際の数値 時速(Km/h) 99.6"},
        {"emptied values and diameters are not told", {{fuelEconomy, standardDiameter}, false}, ""},
    };
    for (const Case& c : cases) {
        Announcements announcements;
        EXPECT_EQ(announcements.after(c.shown, controls), c.news) << c.name;
    }
}

TEST(Announcements, TellALongValueByItsTwoEnds) {
    // A megabyte of digits typed as the speedometer reading comes back as the actual speed when
    // the tyres are the same; the last character of each end is a three-byte one.
    const std::string reading =
        "1" + std::string(22, '0') + "円" + std::string(1 << 20, '0') + "円" + std::string(22, '9');
    const auto controls = shownTexts({{actualSpeed, reading}});
    EXPECT_EQ(Announcements().after({{actualSpeed}, false}, controls),
              "実際の数値 時速(Km/h) 1" + std::string(22, '0') + "…円" + std::string(22, '9') +
                  "（長いので途中を省きました）");
    const std::string fits(64, '9');
    EXPECT_EQ(Announcements().after({{actualSpeed}, false}, shownTexts({{actualSpeed, fits}})),
              "実際の数値 時速(Km/h) " + fits);
}

TEST(Announcements, TellTheSameNewsOnce) {
    const auto controls = shownTexts({{sizeMessage, "同じです"}, {actualSpeed, "100"}});
    Announcements announcements;
    EXPECT_EQ(announcements.after({{}, true}, controls), "同じです");
    EXPECT_EQ(announcements.after({{}, true}, controls), "");
    EXPECT_EQ(announcements.after({{actualSpeed}, true}, controls),
              "同じです、実際の数値 時速(Km/h) 100");
    EXPECT_EQ(announcements.after({{}, true}, controls), "同じです");
}

} // namespace
} // namespace tavrino::design
