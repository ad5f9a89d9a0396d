#include "ui/error_display.h"

#include "numtext/errors.h"
#include "ui/window_font.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <optional>
#include <string>

namespace tavrino::ui {

namespace {

bool boxOpen = false;

} // namespace

void guarded(const std::function<void()>& action) {
    std::optional<std::string> message;
    try {
        action();
    } catch (const numtext::Exception& error) {
        message = error.message();
    } catch (...) {
        // Nothing but the calculator's own errors is expected here; anything else is shown
        // as an error without a message rather than ending the program.
        message = std::string();
    }
    // The box runs its own event loop, so it is shown outside the catch.
    if (message)
        showError(*message);
}

void showError(std::string_view message) {
    // A dropped-down list holds the mouse; close it first, so that the box gets the input.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    const std::string shown = numtext::displayText(message);
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    QString::fromStdString(shown), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // the message quotes what the user typed
    box.setFont(windowFont(12));      // the window's Japanese face, not a Latin one
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    boxOpen = true;
    box.exec();
    boxOpen = false;
    // Back to where the user was typing, so the window goes on as before.
    if (active != nullptr)
        active->activateWindow();
    if (focused != nullptr)
        focused->setFocus(Qt::ActiveWindowFocusReason);
}

bool errorBoxOpen() {
    return boxOpen;
}

} // namespace tavrino::ui
