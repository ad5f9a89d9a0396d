#include "ui/application.h"
#include "ui/calculator_window.h"
#include "ui/error_display.h"

#include <QApplication>
#include <cstdio>
#include <memory>
#include <string_view>

// Tavrino's own command line is --version alone, answered before any window or display is
// needed; QApplication reads the rest of what the desktop passes it.
int main(int argc, char* argv[]) {
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        // A version that cannot be written (to a full disk, a closed output) is not shown; the
        // status is tavrino-cli's for results it cannot write.
        if (std::puts("tavrino " TAVRINO_VERSION) == EOF || std::fflush(stdout) != 0) {
            std::fputs("tavrino: バージョンを書き込めません\n", stderr);
            return 3;
        }
        return 0;
    }
    // Without a display Qt would abort with a hint about its plugins; say what is missing.
    if (!tavrino::ui::displayNamed(argc, argv)) {
        std::fputs("tavrino: ディスプレイが見つかりません。X11 か Wayland のデスクトップで起動して"
                   "ください（画面なしで動かすには QT_QPA_PLATFORM=offscreen）。\n"
                   "tavrino: no display found. Start it on an X11 or Wayland desktop (to run it "
                   "without a screen, as tests do, set QT_QPA_PLATFORM=offscreen).\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    tavrino::ui::prepareApplication();
    std::unique_ptr<tavrino::ui::CalculatorWindow> window;
    tavrino::ui::guarded([&] { window = std::make_unique<tavrino::ui::CalculatorWindow>(); });
    if (window) {
        window->show();
        application.exec();
    }
    // Closing the window ends the program normally, whatever happened before.
    return 0;
}
