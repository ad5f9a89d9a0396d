// The window under a megabyte paste: how long the paste takes until its error box opens, how
// long one more keystroke takes, how tall the box is and how much memory the process holds.
// Run offscreen (QT_QPA_PLATFORM=offscreen, optionally with a 1024 × 768 screen:
// "offscreen:configfile=tests/ui/screen_1024x768.json"); it prints one line per measure.
#include "ui/application.h"
#include "ui/calculator_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// VmRSS or VmHWM of this process, in MB.
double memoryMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

QSize lastBox;

// Closes the error box as soon as it is open, noting its size.
void closeBoxes(QTimer& timer) {
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            lastBox = box->size();
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer.start();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tavrino::ui::prepareApplication();
    tavrino::ui::CalculatorWindow form;
    form.show();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;
    QTimer closer;
    closeBoxes(closer);
    const double before = memoryMb("VmRSS");

    QApplication::clipboard()->setText(QString(1 << 20, u'9'));
    form.Edit1->setFocus(Qt::TabFocusReason);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(form.Edit1, Qt::Key_V, Qt::ControlModifier);
    const qint64 paste = clock.restart();
    QTest::keyClick(form.Edit1, Qt::Key_1);
    const qint64 keystroke = clock.elapsed();

    std::printf("screen %dx%d\n", form.screen()->size().width(), form.screen()->size().height());
    std::printf("paste of 1 MiB until its box is answered: %lld ms\n", paste);
    std::printf("one more keystroke: %lld ms\n", keystroke);
    std::printf("error box: %dx%d\n", lastBox.width(), lastBox.height());
    std::printf("memory: %.0f MB before, %.0f MB after, %.0f MB at the peak\n", before,
                memoryMb("VmRSS"), memoryMb("VmHWM"));
    return 0;
}
