#include "calc/field_set.h"

#include <algorithm>

namespace tavrino::calc {

std::string_view fieldName(Field field) {
    return rowOf(field).control;
}

std::optional<Field> fieldNamed(std::string_view name) {
    for (const FieldRow& row : fieldTable) {
        if (row.control == name)
            return row.field;
    }
    return std::nullopt;
}

std::string_view colourName(Colour colour) {
    static constexpr std::array<std::string_view, colours.size()> names = {"clWindowText", "clBlue",
                                                                           "clRed", "clBlack"};
    return names[static_cast<std::size_t>(colour)];
}

std::optional<Colour> colourNamed(std::string_view name) {
    for (const Colour colour : colours) {
        if (colourName(colour) == name)
            return colour;
    }
    return std::nullopt;
}

} // namespace tavrino::calc
