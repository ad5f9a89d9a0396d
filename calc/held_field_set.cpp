#include "calc/held_field_set.h"

namespace tavrino::calc {

std::string HeldFieldSet::text(Field edit) const {
    const std::optional<std::string>& written = written_[static_cast<std::size_t>(edit)];
    return written ? *written : controls_.text(edit);
}

std::string HeldFieldSet::selectedItem(Field list) const {
    return controls_.selectedItem(list);
}

void HeldFieldSet::write(Field output, std::string_view text) {
    written_[static_cast<std::size_t>(output)] = std::string(text);
}

void HeldFieldSet::clear(Field output) {
    write(output, {});
}

void HeldFieldSet::setMessageColour(Colour colour) {
    controls_.setMessageColour(colour);
}

HeldFieldSet::Shown HeldFieldSet::show() {
    Shown shown;
    shown.messageWritten = written_[static_cast<std::size_t>(Field::sizeMessage)].has_value();
    for (std::size_t i = 0; i < fieldCount; ++i) {
        std::optional<std::string>& written = written_[i];
        if (!written)
            continue;
        const auto field = static_cast<Field>(i);
        // Writing the text an output already holds changes nothing, not even the caret.
        if (controls_.text(field) != *written) {
            controls_.write(field, *written);
            shown.changed.push_back(field);
        }
        written.reset();
    }
    return shown;
}

} // namespace tavrino::calc
