#include "calc/field_set.h"

#include <algorithm>

namespace tavrino::calc {

std::string_view fieldName(Field field) {
    return fieldNames[static_cast<std::size_t>(field)];
}

std::optional<Field> fieldNamed(std::string_view name) {
    const auto found = std::find(fieldNames.begin(), fieldNames.end(), name);
    if (found == fieldNames.end())
        return std::nullopt;
    return static_cast<Field>(found - fieldNames.begin());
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
