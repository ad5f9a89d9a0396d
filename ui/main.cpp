#include "ui/application.h"
#include "ui/error_display.h"
#include "ui/unit1.h"

#include <QApplication>
#include <memory>

// Tavrino takes no command line of its own; QApplication reads what the desktop passes it.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tavrino::ui::prepareApplication();
    std::unique_ptr<tavrino::ui::TForm1> Form1;
    tavrino::ui::guarded([&] { Form1 = std::make_unique<tavrino::ui::TForm1>(); });
    if (Form1) {
        Form1->show();
        application.exec();
    }
    // Closing the window ends the program normally, whatever happened before.
    return 0;
}
