#include "calc/field_set.h"

#include <array>

namespace tavrino::calc {

std::string_view fieldName(Field field) {
    static constexpr std::array<std::string_view, 15> names = {
        "Edit1", "ComboBox1", "ComboBox3", "Edit2", "ComboBox2", "ComboBox4", "Edit8", "Edit13",
        "Edit5", "Edit3",     "Edit4",     "Edit6", "Edit10",    "Edit15",    "Edit7"};
    return names[static_cast<std::size_t>(field)];
}

std::string_view colourName(Colour colour) {
    static constexpr std::array<std::string_view, 4> names = {"clWindowText", "clBlue", "clRed",
                                                              "clBlack"};
    return names[static_cast<std::size_t>(colour)];
}

} // namespace tavrino::calc
