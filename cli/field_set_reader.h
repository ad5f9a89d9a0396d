#pragma once

#include "calc/memory_field_set.h"

#include <string_view>

namespace tavrino::cli {

// The key of the size message's colour, beside the control names, in lines and in answers.
inline constexpr std::string_view colourKey = "Edit6Color";

// Reads one JSON object of control texts ({"Edit1":"195","ComboBox1":"65"}) into `fields`.
// Reading stops at the first key or value that a field set cannot hold, so a line costs no
// more than the eleven keys a field set has, however many follow. Throws BadLine.
void readFieldSet(std::string_view line, calc::MemoryFieldSet& fields);

} // namespace tavrino::cli
