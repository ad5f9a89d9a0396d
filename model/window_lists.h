#pragma once

#include "calc/memory_field_set.h"
#include "tyre/size.h"

#include <optional>
#include <string>

namespace tavrino::model {

// Why the window's lists cannot hold a size, "偏平率 25", or nothing when they can: its width
// goes to the pass as the width edit's text, its aspect ratio and wheel must be entries of the
// window's lists.
std::optional<std::string> outsideTheWindow(const tyre::Size& size);

// Sets a size the window's lists hold into the standard or the comparison tyre's fields.
void setStandard(calc::MemoryFieldSet& fields, const tyre::Size& size);
void setComparison(calc::MemoryFieldSet& fields, const tyre::Size& size);

} // namespace tavrino::model
