#pragma once

#include "calc/field_set.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace tavrino::ui {

// The field set over the window's controls, found by their names. It holds no values beyond
// one pass: a pass writes its outputs here and reads them back, and show() puts the final
// texts into the controls, so that each output changes at most once a pass and only when its
// text differs (a screen reader hears one change with the final text, not the uncut one).
class WindowFieldSet : public calc::FieldSet {
public:
    explicit WindowFieldSet(QWidget& window);

    std::string text(calc::Field edit) const override;
    std::string selectedItem(calc::Field list) const override;
    void write(calc::Field output, std::string_view text) override;
    void clear(calc::Field output) override;
    void setMessageColour(calc::Colour colour) override;

    // What show() did with the writes of one pass.
    struct Shown {
        std::vector<calc::Field> changed; // outputs whose text is now another
        bool messageWritten = false;      // the pass wrote the size message, changed or not
    };
    // Shows what the pass wrote, each output starting at its first character.
    Shown show();

    QWidget& control(calc::Field field) const;

private:
    QLineEdit& edit(calc::Field field) const;
    QComboBox& list(calc::Field field) const;

    std::array<QWidget*, calc::fieldCount> controls_{};
    std::array<std::optional<QString>, calc::fieldCount> written_{};
};

} // namespace tavrino::ui
