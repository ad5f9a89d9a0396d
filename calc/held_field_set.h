#pragma once

#include "calc/field_set.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tavrino::calc {

// A pass's view of the controls that holds its writes until the pass ends: the pass reads back
// what it wrote, and show() then puts each final text into its control once, and only where
// the text differs. A screen reader hears one change with the final text, not the uncut one.
class HeldFieldSet : public FieldSet {
public:
    explicit HeldFieldSet(FieldSet& controls) : controls_(controls) {}

    std::string text(Field edit) const override;
    std::string selectedItem(Field list) const override;
    void write(Field output, std::string_view text) override;
    void clear(Field output) override;
    void setMessageColour(Colour colour) override;

    // What show() did with the writes of one pass.
    struct Shown {
        std::vector<Field> changed;  // outputs whose text is now another
        bool messageWritten = false; // the pass wrote the size message, changed or not
    };
    // Shows what the pass wrote and forgets it.
    Shown show();

private:
    FieldSet& controls_;
    std::array<std::optional<std::string>, fieldCount> written_{};
};

} // namespace tavrino::calc
