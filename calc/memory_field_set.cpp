#include "calc/memory_field_set.h"

#include "calc/list_items.h"

namespace tavrino::calc {

MemoryFieldSet::MemoryFieldSet() {
    for (const Field input : inputFields) {
        if (const auto list = listOf(input))
            set(input, list->startItem);
    }
}

std::string MemoryFieldSet::text(Field edit) const {
    return texts_[static_cast<std::size_t>(edit)];
}

std::string MemoryFieldSet::selectedItem(Field list) const {
    return texts_[static_cast<std::size_t>(list)];
}

void MemoryFieldSet::write(Field output, std::string_view text) {
    set(output, text);
}

void MemoryFieldSet::clear(Field output) {
    texts_[static_cast<std::size_t>(output)].clear();
}

void MemoryFieldSet::setMessageColour(Colour colour) {
    colour_ = colour;
}

void MemoryFieldSet::set(Field field, std::string_view text) {
    // Moved in whole: GCC 12 warns falsely (-Wrestrict) when the view is assigned in place.
    texts_[static_cast<std::size_t>(field)] = std::string(text);
}

} // namespace tavrino::calc
