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
    element(output).set("value", std::string(text));
}

void DomFieldSet::clear(calc::Field output) {
    write(output, "");
}

void DomFieldSet::setMessageColour(calc::Colour colour) {
    // The stylesheet colours the size message by the colour's name.
    element(calc::Field::sizeMessage).set("className", std::string(calc::colourName(colour)));
}

} // namespace tavrino::web
