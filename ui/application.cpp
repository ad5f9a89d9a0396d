#include "ui/application.h"

#include "numtext/decimal_separator.h"
#include "ui/application_title.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace tavrino::ui {

namespace {

// A tyre seen from the side: a black ring around a grey wheel.
QIcon applicationIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x20, 0x20));
    painter.drawEllipse(1, 1, 30, 30);
    painter.setBrush(QColor(0xB0, 0xB0, 0xB0));
    painter.drawEllipse(9, 9, 14, 14);
    return QIcon(pixmap);
}

} // namespace

void prepareApplication() {
    const std::string title =
        applicationTitle(QCoreApplication::applicationFilePath().toStdString());
    // The name the desktop knows the program by (WM_CLASS on X11) and the caption of the error
    // box. Not the display name: Qt would append that to the main window's caption.
    QCoreApplication::setApplicationName(QString::fromStdString(title));
    QApplication::setWindowIcon(applicationIcon());
    // The window is laid out in pixels for classic sunken controls; the Windows style fits
    // "100" into a 49-pixel list, where Fusion's wider arrow and padding cut it off.
    QApplication::setStyle(QStringLiteral("Windows"));
    // A list selects the item that begins with the characters typed less than 0.5 s apart.
    QApplication::setKeyboardInputInterval(500);
    numtext::readDecimalSeparator();
}

} // namespace tavrino::ui
