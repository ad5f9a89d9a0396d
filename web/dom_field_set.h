#pragma once

#include "calc/field_set.h"

#include <emscripten/val.h>

namespace tavrino::web {

// The page's controls as the field set: each field is the element whose id is its name.
// An edit's text is its value; a list's entry is the text of its selected option.
class DomFieldSet : public calc::FieldSet {
public:
    DomFieldSet();

    std::string text(calc::Field edit) const override;
    std::string selectedItem(calc::Field list) const override;
    void write(calc::Field output, std::string_view text) override;
    void clear(calc::Field output) override;
    void setMessageColour(calc::Colour colour) override;

private:
    emscripten::val element(calc::Field field) const;

    emscripten::val document_;
};

} // namespace tavrino::web
