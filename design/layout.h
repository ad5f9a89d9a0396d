#pragma once

#include "design/colours.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

// The designed layout of the main window: one row per control, in creation order.
namespace tavrino::design {

enum class ControlKind { Label, Bevel, Edit, List, Button, Panel, Memo };

enum class BevelShape { Box, TopLine };

struct ControlDesign {
    std::string_view name; // the control's name, also its Qt object name
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    std::string_view caption = {}; // labels and buttons
    std::string_view parent = {};  // empty: the window itself
    SystemColour background = SystemColour::BtnFace;
    int fontPixels = 12; // character height of the control's font
    bool readOnly = false;
    bool tabStop = false;
    int tabOrder = -1;  // within the parent; -1 for labels and bevels
    bool border = true; // edits
    BevelShape shape = BevelShape::Box;
    // What a screen reader announces when the control is no field (a field is named by its
    // captions, calc::fieldTable): its own caption, or else this.
    std::string_view accessibleName = {};
    std::string_view description = {}; // the control's role, in Japanese
};

// Every control of the main window in creation order, which is also the stacking order:
// a later control lies above an earlier one.
std::span<const ControlDesign> mainWindowLayout();

// The control of that name; the name is one of the layout's.
const ControlDesign& designOf(std::string_view name);

// The labels that name a field's control (calc::fieldTable's captions); none for another control.
std::array<std::string_view, 2> captionsOf(const ControlDesign& design);

// What a screen reader calls the control: its row and column captions ("標準タイヤ タイヤ幅"),
// else its caption, else its accessible name.
std::string spokenName(const ControlDesign& design);

} // namespace tavrino::design
