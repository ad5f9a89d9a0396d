#pragma once

#include "calc/memory_field_set.h"

#include <string_view>

namespace tavrino::cli {

// Reads one JSON object of control texts ({"Edit1":"195","ComboBox1":"65"}) into `fields`.
// Reading stops at the first key or value that a field set cannot hold, so a line costs no
// more than the eleven keys a field set has, however many follow. Throws BadLine.
void readFieldSet(std::string_view line, calc::MemoryFieldSet& fields);

} // namespace tavrino::cli
