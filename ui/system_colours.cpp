#include "ui/system_colours.h"

#include <QApplication>
#include <QPalette>

namespace tavrino::ui {

namespace {

QColor qColour(design::Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace

QColor systemColour(design::SystemColour colour) {
    if (const auto fixed = design::fixedColour(colour))
        return qColour(*fixed);
    const QPalette palette = QApplication::palette();
    switch (colour) {
    case design::SystemColour::BtnFace:
        return palette.color(QPalette::Window);
    case design::SystemColour::Window:
        return palette.color(QPalette::Base);
    case design::SystemColour::WindowText:
        return palette.color(QPalette::WindowText);
    case design::SystemColour::Menu:
        return QApplication::palette("QMenu").color(QPalette::Window);
    case design::SystemColour::ScrollBar:
        break;
    }
    return {};
}

QColor messageColour(calc::Colour colour) {
    if (const auto fixed = design::messageColour(colour))
        return qColour(*fixed);
    return systemColour(design::SystemColour::WindowText);
}

} // namespace tavrino::ui
