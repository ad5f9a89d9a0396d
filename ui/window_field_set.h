#pragma once

#include "calc/field_set.h"

#include <array>

class QComboBox;
class QLineEdit;
class QWidget;

namespace tavrino::ui {

// The field set over the window's controls, found by their names: it reads and writes the
// controls themselves (a pass runs over it through a calc::HeldFieldSet).
class WindowFieldSet : public calc::FieldSet {
public:
    explicit WindowFieldSet(QWidget& window);

    std::string text(calc::Field edit) const override;
    std::string selectedItem(calc::Field list) const override;
    void write(calc::Field output, std::string_view text) override;
    void clear(calc::Field output) override;
    void setMessageColour(calc::Colour colour) override;

    QWidget& control(calc::Field field) const;

private:
    QLineEdit& edit(calc::Field field) const;
    QComboBox& list(calc::Field field) const;

    std::array<QWidget*, calc::fieldCount> controls_{};
};

} // namespace tavrino::ui
