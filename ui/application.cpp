#include "ui/application.h"

#include "numtext/decimal_separator.h"
#include "ui/accessible_roles.h"
#include "ui/application_title.h"
#include "ui/window_style.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>
#include <cstdlib>
#include <cstring>

namespace tavrino::ui {

void prepareApplication() {
    const std::string title =
        applicationTitle(QCoreApplication::applicationFilePath().toStdString());
    // The name the desktop knows the program by (WM_CLASS on X11) and the caption of the error
    // box. Not the display name: Qt would append that to the main window's caption.
    QCoreApplication::setApplicationName(QString::fromStdString(title));
    // The desktop entry and icon that the package installs.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.tavrino.Tavrino"));
    // Read as PNG outright: finding the format out would load every image-format plugin
    // installed, which costs the start more than the rest of this function.
    QImageReader icon(QStringLiteral(":/example.tavrino.Tavrino.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
    // The window is laid out in pixels for classic sunken controls; Fusion's wider list arrow
    // and padding would cut "100" off.
    QApplication::setStyle(new WindowStyle);
    // A list selects the item that begins with the characters typed less than 0.5 s apart.
    QApplication::setKeyboardInputInterval(500);
    installAccessibleRoles();
    // Qt's own texts, the edits' menu among them, in Japanese whatever the locale: the
    // translation Debian's qt6-translations-l10n installs beside Qt.
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QStringLiteral("qtbase_ja"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    numtext::readDecimalSeparator();
}

bool displayNamed(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0')
            return true;
    }
    return false;
}

} // namespace tavrino::ui
