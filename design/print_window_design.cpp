// Prints the main window's design as JSON for the page generator: the window's title and size,
// its colours, every control of the layout table with the field it is and a list's items, the
// table of fields, the lines of the disclaimer, and the calculator page's colours. Run under node
// at build time, so the page is made from the same tables as the desktop window.
#include "calc/list_items.h"
#include "design/colours.h"
#include "design/disclaimer_text.h"
#include "design/layout.h"
#include "design/page_colours.h"
#include "design/window.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace tavrino;
using namespace tavrino::design;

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

std::string_view kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return "label";
    case ControlKind::Bevel:
        return "bevel";
    case ControlKind::Edit:
        return "edit";
    case ControlKind::List:
        return "list";
    case ControlKind::Button:
        return "button";
    case ControlKind::Panel:
        return "panel";
    case ControlKind::Memo:
        return "memo";
    }
    return {};
}

std::string_view colourName(SystemColour colour) {
    switch (colour) {
    case SystemColour::BtnFace:
        return "btnface";
    case SystemColour::Window:
        return "window";
    case SystemColour::WindowText:
        return "windowtext";
    case SystemColour::Menu:
        return "menu";
    case SystemColour::ScrollBar:
        return "scrollbar";
    }
    return {};
}

std::string hex(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

// "input" or "output" for a control that is a field of the calculator, else empty.
std::string_view fieldRole(std::string_view name) {
    const auto field = calc::fieldNamed(name);
    if (!field)
        return "";
    return std::find(calc::outputFields.begin(), calc::outputFields.end(), *field) !=
                   calc::outputFields.end()
               ? "output"
               : "input";
}

// A list's entries and the index of the one it starts at; nothing for other controls.
std::string listItems(std::string_view name) {
    const auto field = calc::fieldNamed(name);
    const auto list = field ? calc::listOf(*field) : std::nullopt;
    if (!list)
        return "";
    const auto start =
        std::find(list->items.begin(), list->items.end(), list->startItem) - list->items.begin();
    return ",\"items\":" + array(list->items) + ",\"start\":" + std::to_string(start);
}

std::string control(const ControlDesign& design) {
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
    for (std::string_view label : captionsOf(design)) {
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
           flag("border", design.border) + flag("topLine", design.shape == BevelShape::TopLine) +
           text("field", fieldRole(design.name)) + listItems(design.name) +
           ",\"namedBy\":" + namedBy + text("accessibleName", design.accessibleName) +
           text("description", design.description) + "}";
}

} // namespace

// calc::fieldTable: each field's control, role, calculator page key and place in the news.
std::string fields() {
    std::string json = "[";
    for (const calc::FieldRow& row : calc::fieldTable) {
        json += (json.size() > 1 ? "," : "") + ("{\"control\":" + quoted(row.control)) +
                ",\"role\":" + quoted(row.role == calc::Role::input ? "input" : "output") +
                ",\"key\":" + quoted(row.pageKey) + ",\"told\":" + std::to_string(row.told) + "}";
    }
    return json + "]";
}

std::string colours() {
    std::string json = "{";
    for (const SystemColour colour :
         {SystemColour::BtnFace, SystemColour::Window, SystemColour::WindowText, SystemColour::Menu,
          SystemColour::ScrollBar}) {
        json += (json.size() > 1 ? "," : "") + quoted(colourName(colour)) + ":" +
                quoted(hex(defaultColour(colour)));
    }
    // The size message's colours by their names; the window text colour is the page's own.
    for (const calc::Colour colour : calc::colours) {
        if (const auto rgb = messageColour(colour))
            json += "," + quoted(calc::colourName(colour)) + ":" + quoted(hex(*rgb));
    }
    return json + "}";
}

// {"light": {name: "#rrggbb", ...}, "dark": {...}}: the calculator page's colours by scheme.
std::string pageScheme(Rgb PageColour::*scheme) {
    std::string json = "{";
    for (const PageColour& colour : pageColours)
        json +=
            (json.size() > 1 ? "," : "") + quoted(colour.name) + ":" + quoted(hex(colour.*scheme));
    return json + "}";
}

int main() {
    const Size size = startSize();
    std::string json = "{\"title\":" + quoted(windowTitle) +
                       ",\"width\":" + std::to_string(size.width) +
                       ",\"height\":" + std::to_string(size.height) + ",\"colours\":" + colours() +
                       ",\"controls\":[";
    bool first = true;
    for (const ControlDesign& design : mainWindowLayout()) {
        json += (first ? "" : ",") + control(design);
        first = false;
    }
    json += "],\"fields\":" + fields() + ",\"disclaimer\":" + array(disclaimerLines) +
            ",\"page\":{\"light\":" + pageScheme(&PageColour::light) +
            ",\"dark\":" + pageScheme(&PageColour::dark) + "}}\n";
    std::fputs(json.c_str(), stdout);
}
