#include "calc/memory_field_set.h"

#include "calc/list_items.h"

namespace tavrino::calc {

MemoryFieldSet::MemoryFieldSet() {
    set(Field::ComboBox1, aspectRatioItems[aspectRatioStartIndex]);
    set(Field::ComboBox2, aspectRatioItems[aspectRatioStartIndex]);
    set(Field::ComboBox3, wheelSizeItems[wheelSizeStartIndex]);
    set(Field::ComboBox4, wheelSizeItems[wheelSizeStartIndex]);
}

std::string MemoryFieldSet::text(Field edit) const {
    return texts_[static_cast<int>(edit)];
}

std::string MemoryFieldSet::selectedItem(Field list) const {
    return texts_[static_cast<int>(list)];
}

void MemoryFieldSet::write(Field output, std::string_view text) {
    set(output, text);
}

void MemoryFieldSet::clear(Field output) {
    texts_[static_cast<int>(output)].clear();
}

void MemoryFieldSet::setMessageColour(Colour colour) {
    colour_ = colour;
}

void MemoryFieldSet::set(Field field, std::string_view text) {
    texts_[static_cast<int>(field)] = text;
}

} // namespace tavrino::calc
