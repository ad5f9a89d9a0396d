// The window's start as a whole process: the application prepared and the calculator window
// shown as tavrino does, ending at the window's first paint. bench/window-start runs it side by
// side with plain_window_start.
#include "ui/application.h"
#include "ui/calculator_window.h"
#include "ui/error_display.h"

#include <QApplication>
#include <QEvent>
#include <memory>

namespace {

// Ends the event loop when the window has painted itself once.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Quit once the painted window has been put on the screen.
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tavrino::ui::prepareApplication();
    std::unique_ptr<tavrino::ui::CalculatorWindow> window;
    tavrino::ui::guarded([&] { window = std::make_unique<tavrino::ui::CalculatorWindow>(); });
    FirstPaint firstPaint;
    window->installEventFilter(&firstPaint);
    window->show();
    return application.exec();
}
