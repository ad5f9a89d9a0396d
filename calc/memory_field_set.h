#pragma once

#include "calc/field_set.h"

#include <array>
#include <string>

namespace tavrino::calc {

// A field set of plain texts, for tests and the command-line tool. A list's selected entry
// is held as its text; it starts at the list's start entry ("80" or "14").
class MemoryFieldSet : public FieldSet {
public:
    MemoryFieldSet();

    std::string text(Field edit) const override;
    std::string selectedItem(Field list) const override;
    void write(Field output, std::string_view text) override;
    void clear(Field output) override;
    void setMessageColour(Colour colour) override;

    // Sets any field, inputs and lists included, as the user (or an earlier pass) left it.
    void set(Field field, std::string_view text);
    Colour messageColour() const { return colour_; }

private:
    std::array<std::string, fieldCount> texts_;
    Colour colour_ = Colour::clWindowText;
};

} // namespace tavrino::calc
