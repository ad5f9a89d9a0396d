#include "ui/window_field_set.h"

#include "ui/system_colours.h"

#include <QComboBox>
#include <QLineEdit>

namespace tavrino::ui {

WindowFieldSet::WindowFieldSet(QWidget& window) {
    for (std::size_t i = 0; i < calc::fieldCount; ++i) {
        const std::string_view name = calc::fieldName(static_cast<calc::Field>(i));
        controls_[i] = window.findChild<QWidget*>(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        Q_ASSERT(controls_[i] != nullptr);
    }
}

QWidget& WindowFieldSet::control(calc::Field field) const {
    return *controls_[static_cast<std::size_t>(field)];
}

QLineEdit& WindowFieldSet::edit(calc::Field field) const {
    return static_cast<QLineEdit&>(control(field));
}

QComboBox& WindowFieldSet::list(calc::Field field) const {
    return static_cast<QComboBox&>(control(field));
}

std::string WindowFieldSet::text(calc::Field field) const {
    return edit(field).text().toStdString();
}

std::string WindowFieldSet::selectedItem(calc::Field field) const {
    const QComboBox& combo = list(field);
    return combo.itemText(combo.currentIndex()).toStdString();
}

void WindowFieldSet::write(calc::Field output, std::string_view text) {
    QLineEdit& target = edit(output);
    target.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Qt leaves the caret at the end, which shows the tail of a text wider than its field; the
    // designed edits show its start.
    target.setCursorPosition(0);
}

void WindowFieldSet::clear(calc::Field output) {
    write(output, {});
}

void WindowFieldSet::setMessageColour(calc::Colour colour) {
    QLineEdit& message = edit(calc::Field::sizeMessage);
    QPalette palette = message.palette();
    const TextColours colours = messageColours(colour);
    palette.setColor(QPalette::Text, colours.text);
    palette.setColor(QPalette::Base, colours.background);
    message.setPalette(palette);
}

} // namespace tavrino::ui
