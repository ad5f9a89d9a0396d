#include "ui/application.h"

#include "numtext/decimal_separator.h"
#include "ui/accessible_roles.h"
#include "ui/application_title.h"
#include "ui/window_style.h"

#include <QApplication>
#include <QIcon>

namespace tavrino::ui {

void prepareApplication() {
    const std::string title =
        applicationTitle(QCoreApplication::applicationFilePath().toStdString());
    // The name the desktop knows the program by (WM_CLASS on X11) and the caption of the error
    // box. Not the display name: Qt would append that to the main window's caption.
    QCoreApplication::setApplicationName(QString::fromStdString(title));
    // The desktop entry and icon that the package installs.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.tavrino.Tavrino"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/example.tavrino.Tavrino.png")));
    // The window is laid out in pixels for classic sunken controls; Fusion's wider list arrow
    // and padding would cut "100" off.
    QApplication::setStyle(new WindowStyle);
    // A list selects the item that begins with the characters typed less than 0.5 s apart.
    QApplication::setKeyboardInputInterval(500);
    installAccessibleRoles();
    numtext::readDecimalSeparator();
}

} // namespace tavrino::ui
