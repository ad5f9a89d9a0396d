#include "web/dom_field_set.h"

#include <string>

namespace tavrino::web {

using emscripten::val;

DomFieldSet::DomFieldSet() : document_(val::global("document")) {}

val DomFieldSet::element(calc::Field field) const {
    return document_.call<val>("getElementById", std::string(calc::fieldName(field)));
}

std::string DomFieldSet::text(calc::Field edit) const {
    return element(edit)["value"].as<std::string>();
}

std::string DomFieldSet::selectedItem(calc::Field list) const {
    const val select = element(list);
    return select["options"][select["selectedIndex"]]["text"].as<std::string>();
}

void DomFieldSet::write(calc::Field output, std::string_view text) {
    val edit = element(output);
    const std::string value(text);
    // Writing the text an output already holds changes nothing, as in the window.
    if (edit["value"].as<std::string>() != value) {
        edit.set("value", value);
    }
}

void DomFieldSet::clear(calc::Field output) {
    write(output, "");
}

void DomFieldSet::setMessageColour(calc::Colour colour) {
    // The window text colour is the stylesheet's; the other three are set on the control.
    const char* css = "";
    switch (colour) {
    case calc::Colour::clWindowText:
        break;
    case calc::Colour::clBlue:
        css = "#0000ff";
        break;
    case calc::Colour::clRed:
        css = "#ff0000";
        break;
    case calc::Colour::clBlack:
        css = "#000000";
        break;
    }
    element(calc::Field::Edit6)["style"].set("color", std::string(css));
}

} // namespace tavrino::web
