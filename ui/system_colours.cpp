#include "ui/system_colours.h"

#include <QApplication>
#include <QPalette>

namespace tavrino::ui {

namespace {

QColor qColour(design::Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// Whether the desktop's palette puts dark text on light backgrounds, as the design does.
bool lightPalette() {
    const QPalette palette = QApplication::palette();
    return palette.color(QPalette::WindowText).lightness() <
           palette.color(QPalette::Window).lightness();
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

TextColours editColours(design::SystemColour background) {
    if (const auto fixed = design::fixedColour(background))
        return {qColour(design::defaultColour(design::SystemColour::WindowText)), qColour(*fixed)};
    return {systemColour(design::SystemColour::WindowText), systemColour(background)};
}

TextColours messageColours(calc::Colour colour) {
    const std::optional<design::Rgb> fixed = design::messageColour(colour);
    if (!fixed)
        return {systemColour(design::SystemColour::WindowText),
                systemColour(design::SystemColour::Menu)};
    // The designed blue, red and black stand on a light palette's menu colour; a dark one's
    // would sink them, so there they stand on the default light menu colour.
    return {qColour(*fixed), lightPalette()
                                 ? systemColour(design::SystemColour::Menu)
                                 : qColour(design::defaultColour(design::SystemColour::Menu))};
}

} // namespace tavrino::ui
