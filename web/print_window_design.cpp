// Prints the main window's design as JSON for the page generator: every control of the
// layout table, the items of the lists and the lines of the disclaimer. Run under node at
// build time, so the page is laid out from the same tables as the desktop window.
#include "calc/list_items.h"
#include "ui/disclaimer_text.h"
#include "ui/layout.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace tavrino;

std::string quoted(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            json += escape;
        } else {
            json += c;
        }
    }
    return json + '"';
}

template <typename Texts> std::string array(const Texts& texts) {
    std::string json = "[";
    for (const auto& text : texts) {
        json += (json.size() > 1 ? "," : "") + quoted(text);
    }
    return json + "]";
}

std::string_view kindName(ui::ControlKind kind) {
    switch (kind) {
    case ui::ControlKind::Label:
        return "label";
    case ui::ControlKind::Bevel:
        return "bevel";
    case ui::ControlKind::Edit:
        return "edit";
    case ui::ControlKind::List:
        return "list";
    case ui::ControlKind::Button:
        return "button";
    case ui::ControlKind::Panel:
        return "panel";
    case ui::ControlKind::Memo:
        return "memo";
    }
    return {};
}

std::string_view colourName(ui::SystemColour colour) {
    switch (colour) {
    case ui::SystemColour::BtnFace:
        return "btnface";
    case ui::SystemColour::Window:
        return "window";
    case ui::SystemColour::WindowText:
        return "windowtext";
    case ui::SystemColour::Menu:
        return "menu";
    case ui::SystemColour::ScrollBar:
        return "scrollbar";
    }
    return {};
}

std::string_view itemsName(ui::ListItems items) {
    switch (items) {
    case ui::ListItems::None:
        return "";
    case ui::ListItems::AspectRatio:
        return "aspectRatio";
    case ui::ListItems::WheelSize:
        return "wheelSize";
    }
    return {};
}

std::string control(const ui::ControlDesign& design) {
    const auto number = [](std::string_view key, int value) {
        return "," + quoted(key) + ":" + std::to_string(value);
    };
    const auto text = [](std::string_view key, std::string_view value) {
        return "," + quoted(key) + ":" + quoted(value);
    };
    const auto flag = [](std::string_view key, bool value) {
        return "," + quoted(key) + ":" + (value ? "true" : "false");
    };
    std::string namedBy = "[";
    for (std::string_view label : design.namedBy) {
        if (!label.empty()) {
            namedBy += (namedBy.size() > 1 ? "," : "") + quoted(label);
        }
    }
    namedBy += "]";
    return "{" + quoted("name") + ":" + quoted(design.name) + text("kind", kindName(design.kind)) +
           number("left", design.left) + number("top", design.top) + number("width", design.width) +
           number("height", design.height) + text("caption", design.caption) +
           text("parent", design.parent) + text("background", colourName(design.background)) +
           number("fontPixels", design.fontPixels) + flag("readOnly", design.readOnly) +
           flag("tabStop", design.tabStop) + number("tabOrder", design.tabOrder) +
           flag("border", design.border) +
           flag("topLine", design.shape == ui::BevelShape::TopLine) +
           text("items", itemsName(design.items)) + ",\"namedBy\":" + namedBy +
           text("accessibleName", design.accessibleName) + text("description", design.description) +
           "}";
}

} // namespace

int main() {
    std::string json = "{\"controls\":[";
    bool first = true;
    for (const ui::ControlDesign& design : ui::mainWindowLayout()) {
        json += (first ? "" : ",") + control(design);
        first = false;
    }
    json += "],\"lists\":{\"aspectRatio\":{\"items\":" + array(calc::aspectRatioItems) +
            ",\"start\":" + std::to_string(calc::aspectRatioStartIndex) +
            "},\"wheelSize\":{\"items\":" + array(calc::wheelSizeItems) +
            ",\"start\":" + std::to_string(calc::wheelSizeStartIndex) + "}}";
    json += ",\"disclaimer\":" + array(ui::disclaimerLines) + "}\n";
    std::fputs(json.c_str(), stdout);
}
