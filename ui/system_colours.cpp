#include "ui/system_colours.h"

#include <QApplication>
#include <QPalette>

namespace tavrino::ui {

QColor systemColour(SystemColour colour) {
    const QPalette palette = QApplication::palette();
    switch (colour) {
    case SystemColour::BtnFace:
        return palette.color(QPalette::Window);
    case SystemColour::Window:
        return palette.color(QPalette::Base);
    case SystemColour::WindowText:
        return palette.color(QPalette::WindowText);
    case SystemColour::Menu:
        return QApplication::palette("QMenu").color(QPalette::Window);
    case SystemColour::ScrollBar:
        // Desktops have no scroll-bar track colour of their own; this grey keeps the
        // read-only outputs apart from the white inputs.
        return QColor(0xC8, 0xC8, 0xC8);
    }
    return {};
}

QColor messageColour(calc::Colour colour) {
    switch (colour) {
    case calc::Colour::clWindowText:
        return systemColour(SystemColour::WindowText);
    case calc::Colour::clBlue:
        return QColor(0x00, 0x00, 0xFF);
    case calc::Colour::clRed:
        return QColor(0xFF, 0x00, 0x00);
    case calc::Colour::clBlack:
        return QColor(0x00, 0x00, 0x00);
    }
    return {};
}

} // namespace tavrino::ui
