#include "design/layout.h"

#include "calc/field_set.h"

#include <algorithm>

namespace tavrino::design {

namespace {

using enum ControlKind;
using enum SystemColour;

// Panel1 is designed to the right of the calculator; FormCreate moves it to (0, 0).
constexpr int panelLeftAtDesign = 376;

// The table keeps one control per block of lines; clang-format would give every field its own.
// clang-format off
constexpr ControlDesign layout[] = {
    // The tyre table: row captions, column captions and units.
    {.name = "Label1", .kind = Label, .left = 8, .top = 27, .width = 55, .height = 12,
     .caption = "標準タイヤ", .description = "行の見出し"},
    {.name = "Label2", .kind = Label, .left = 8, .top = 59, .width = 55, .height = 12,
     .caption = "比較タイヤ", .description = "行の見出し"},
    {.name = "Label3", .kind = Label, .left = 72, .top = 3, .width = 43, .height = 12,
     .caption = "タイヤ幅", .description = "列の見出し"},
    {.name = "Label4", .kind = Label, .left = 136, .top = 3, .width = 54, .height = 12,
     .caption = "偏平率（%）", .description = "列の見出し"},
    {.name = "Label5", .kind = Label, .left = 200, .top = 3, .width = 79, .height = 12,
     .caption = "ホイールサイズ", .description = "列の見出し"},
    {.name = "Label6", .kind = Label, .left = 256, .top = 27, .width = 31, .height = 12,
     .caption = "インチ", .description = "単位"},
    {.name = "Label7", .kind = Label, .left = 296, .top = 4, .width = 55, .height = 12,
     .caption = "タイヤ外径", .description = "列の見出し"},
    {.name = "Label8", .kind = Label, .left = 256, .top = 59, .width = 31, .height = 12,
     .caption = "インチ", .description = "単位"},
    {.name = "Bevel1", .kind = Bevel, .left = 0, .top = 16, .width = 361, .height = 68},
    {.name = "Bevel2", .kind = Bevel, .left = 64, .top = 0, .width = 297, .height = 84},
    {.name = "Bevel3", .kind = Bevel, .left = 288, .top = 0, .width = 73, .height = 84},
    {.name = "Bevel4", .kind = Bevel, .left = 0, .top = 46, .width = 361, .height = 46,
     .shape = BevelShape::TopLine},
    // The meter box and the comparison sentence.
    {.name = "Label9", .kind = Label, .left = 88, .top = 113, .width = 60, .height = 12,
     .caption = "時速(Km/h)", .description = "列の見出し"},
    {.name = "Label10", .kind = Label, .left = 160, .top = 113, .width = 48, .height = 12,
     .caption = "距離(Km)", .description = "列の見出し"},
    {.name = "Label11", .kind = Label, .left = 8, .top = 139, .width = 66, .height = 12,
     .caption = "車のメーター", .description = "行の見出し"},
    {.name = "Label12", .kind = Label, .left = 8, .top = 171, .width = 60, .height = 12,
     .caption = "実際の数値", .description = "行の見出し"},
    {.name = "Label13", .kind = Label, .left = 16, .top = 90, .width = 157, .height = 12,
     .caption = "比較タイヤは標準タイヤに比べ", .description = "大きさの比較の文"},
    {.name = "Bevel5", .kind = Bevel, .left = 80, .top = 107, .width = 137, .height = 84},
    {.name = "Bevel6", .kind = Bevel, .left = 0, .top = 128, .width = 217, .height = 63},
    {.name = "Bevel7", .kind = Bevel, .left = 0, .top = 158, .width = 217, .height = 38,
     .shape = BevelShape::TopLine},
    {.name = "Bevel8", .kind = Bevel, .left = 0, .top = 86, .width = 361, .height = 20},
    // The credit line and the fuel box.
    {.name = "Label15", .kind = Label, .left = 8, .top = 200, .width = 209, .height = 12,
     .caption = "作成者：Morvane　管理人", .description = "作成者"},
    {.name = "Label14", .kind = Label, .left = 240, .top = 120, .width = 36, .height = 12,
     .caption = "給油量", .description = "列の見出し"},
    {.name = "Label16", .kind = Label, .left = 312, .top = 120, .width = 24, .height = 12,
     .caption = "燃費", .description = "列の見出し"},
    {.name = "Label17", .kind = Label, .left = 235, .top = 168, .width = 50, .height = 12,
     .caption = "（リットル）", .description = "単位"},
    {.name = "Label18", .kind = Label, .left = 304, .top = 168, .width = 40, .height = 12,
     .caption = "（Km/L）", .description = "単位"},
    {.name = "Bevel9", .kind = Bevel, .left = 224, .top = 107, .width = 137, .height = 84},
    // Edits, lists and the button, in creation order.
    {.name = "Edit1", .kind = Edit, .left = 72, .top = 19, .width = 41, .height = 24,
     .background = Window, .fontPixels = 16, .tabStop = true, .tabOrder = 0,
     .description = "標準タイヤの幅をミリメートルで入力"},
    {.name = "Edit2", .kind = Edit, .left = 72, .top = 51, .width = 41, .height = 24,
     .background = Window, .fontPixels = 16, .tabStop = true, .tabOrder = 3,
     .description = "比較タイヤの幅をミリメートルで入力"},
    {.name = "ComboBox1", .kind = List, .left = 136, .top = 19, .width = 49, .height = 24,
     .background = Window, .fontPixels = 16, .tabStop = true, .tabOrder = 1,
     .description = "標準タイヤの偏平率をパーセントで選択"},
    {.name = "ComboBox2", .kind = List, .left = 136, .top = 51, .width = 49, .height = 24,
     .background = Window, .fontPixels = 16, .tabStop = true, .tabOrder = 4,
     .description = "比較タイヤの偏平率をパーセントで選択"},
    {.name = "ComboBox3", .kind = List, .left = 208, .top = 19, .width = 49, .height = 24,
     .background = Window, .fontPixels = 16, .tabStop = true, .tabOrder = 2,
     .description = "標準タイヤのホイールサイズをインチで選択"},
    {.name = "ComboBox4", .kind = List, .left = 208, .top = 51, .width = 49, .height = 24,
     .background = Window, .fontPixels = 16, .tabStop = true, .tabOrder = 5,
     .description = "比較タイヤのホイールサイズをインチで選択"},
    {.name = "Edit3", .kind = Edit, .left = 296, .top = 19, .width = 57, .height = 24,
     .background = ScrollBar, .fontPixels = 16, .readOnly = true, .tabOrder = 6,
     .description = "標準タイヤの外径（ミリメートル）、計算結果"},
    {.name = "Edit4", .kind = Edit, .left = 296, .top = 51, .width = 57, .height = 24,
     .background = ScrollBar, .fontPixels = 16, .readOnly = true, .tabOrder = 7,
     .description = "比較タイヤの外径（ミリメートル）、計算結果"},
    {.name = "Edit6", .kind = Edit, .left = 176, .top = 89, .width = 145, .height = 12,
     .background = Menu, .tabOrder = 8, .border = false,
     .description = "比較タイヤが標準タイヤより何パーセント大きいか小さいか、計算結果"},
    {.name = "Edit8", .kind = Edit, .left = 88, .top = 131, .width = 49, .height = 24,
     .background = Window, .fontPixels = 16, .tabStop = true, .tabOrder = 9,
     .description = "スピードメーターの時速を入力"},
    {.name = "Edit10", .kind = Edit, .left = 88, .top = 163, .width = 49, .height = 24,
     .background = ScrollBar, .fontPixels = 16, .readOnly = true, .tabOrder = 10,
     .description = "比較タイヤでの実際の時速、計算結果"},
    {.name = "Edit13", .kind = Edit, .left = 152, .top = 131, .width = 57, .height = 24,
     .background = Window, .fontPixels = 16, .tabStop = true, .tabOrder = 11,
     .description = "トリップメーターの距離を入力"},
    {.name = "Edit15", .kind = Edit, .left = 152, .top = 163, .width = 57, .height = 24,
     .background = ScrollBar, .fontPixels = 16, .readOnly = true, .tabOrder = 12,
     .description = "比較タイヤでの実際の距離、計算結果"},
    {.name = "Button1", .kind = Button, .left = 232, .top = 192, .width = 121, .height = 25,
     .caption = "免責次項読んでね", .tabStop = true, .tabOrder = 14,
     .description = "免責事項を表示"},
    {.name = "Edit5", .kind = Edit, .left = 232, .top = 139, .width = 57, .height = 24,
     .background = Window, .fontPixels = 16, .tabStop = true, .tabOrder = 13,
     .description = "給油量をリットルで入力"},
    {.name = "Edit7", .kind = Edit, .left = 296, .top = 139, .width = 57, .height = 24,
     .background = ScrollBar, .fontPixels = 16, .readOnly = true, .tabOrder = 16,
     .description = "燃費（キロメートル毎リットル）、計算結果"},
    // The disclaimer panel, created last so that it covers the calculator when shown.
    {.name = "Panel1", .kind = Panel, .left = panelLeftAtDesign, .top = 0, .width = 369,
     .height = 217, .background = Menu, .tabOrder = 15, .accessibleName = "免責事項",
     .description = "免責事項のパネル"},
    {.name = "Memo1", .kind = Memo, .left = 1, .top = 1, .width = 367, .height = 215,
     .parent = "Panel1", .background = Window, .readOnly = true, .tabOrder = 0,
     .accessibleName = "免責事項", .description = "免責事項の本文"},
    {.name = "Button2", .kind = Button, .left = 264, .top = 184, .width = 75, .height = 25,
     .caption = "閉じる", .parent = "Panel1", .tabStop = true, .tabOrder = 1,
     .description = "免責事項を閉じる"},
};
// clang-format on

} // namespace

std::span<const ControlDesign> mainWindowLayout() {
    return layout;
}

const ControlDesign& designOf(std::string_view name) {
    return *std::find_if(std::begin(layout), std::end(layout),
                         [&](const ControlDesign& control) { return control.name == name; });
}

std::array<std::string_view, 2> captionsOf(const ControlDesign& design) {
    const auto field = calc::fieldNamed(design.name);
    return field ? calc::rowOf(*field).captions : std::array<std::string_view, 2>{};
}

std::string spokenName(const ControlDesign& design) {
    std::string name;
    for (std::string_view label : captionsOf(design)) {
        if (!label.empty())
            name += (name.empty() ? "" : " ") + std::string(designOf(label).caption);
    }
    if (!name.empty())
        return name;
    return std::string(design.caption.empty() ? design.accessibleName : design.caption);
}

} // namespace tavrino::design
