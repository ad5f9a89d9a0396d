// The window's start as a whole process: the application prepared and the calculator window
// shown as tavrino does, ending at the window's first paint. bench/window-start runs it side by
// side with plain_window_start.
#include "bench/first_paint.h"
#include "ui/application.h"
#include "ui/calculator_window.h"
#include "ui/error_display.h"

#include <QApplication>
#include <memory>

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
