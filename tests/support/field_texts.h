#pragma once

#include "calc/memory_field_set.h"

#include <string>
#include <utility>
#include <vector>

// Field sets given as texts, the one way the tests and fuzz targets fill them.
namespace tavrino::testing {

using FieldTexts = std::vector<std::pair<calc::Field, std::string>>;

// Sets each field to its text, in order; fields not named keep what they held.
inline void fill(calc::MemoryFieldSet& fields, const FieldTexts& texts) {
    for (const auto& [field, text] : texts)
        fields.set(field, text);
}

} // namespace tavrino::testing
