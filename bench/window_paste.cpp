// The window under a megabyte paste: how long the paste takes until its error box opens, how
// long one more keystroke takes, how tall the box is and how much memory the process holds.
// With the argument "speedometer", both widths are 195 first and the megabyte is of "0" into
// the speedometer: no box, and the actual speed (Edit10) holds the same megabyte.
// Run offscreen (QT_QPA_PLATFORM=offscreen, optionally with a 1024 × 768 screen:
// "offscreen:configfile=tests/ui/screen_1024x768.json"); it prints one line per measure.
#include "bench/process_figures.h"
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

namespace {

// How long the process idles after the keystroke.
constexpr int idleMs = 3000;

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
    const bool speedometer = argc > 1 && QByteArrayView(argv[1]) == "speedometer";
    const auto edit = [&form](const char* name) {
        return form.findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    QLineEdit* target = edit(speedometer ? "Edit8" : "Edit1");
    if (speedometer) {
        for (QLineEdit* width : {edit("Edit1"), edit("Edit2")}) {
            width->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(width, QStringLiteral("195"));
        }
    }
    const double before = tavrino::bench::memoryMb("VmRSS");

    QApplication::clipboard()->setText(QString(1 << 20, speedometer ? u'0' : u'9'));
    target->setFocus(Qt::TabFocusReason);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    const qint64 paste = clock.restart();
    QTest::keyClick(target, Qt::Key_1);
    const qint64 keystroke = clock.elapsed();
    // The caret blinks on in the edit that holds the megabyte; each blink repaints it. The
    // closer, a timer of no interval, would keep the process busy. The offscreen platform
    // leaves no window active after a box, so the window is activated again.
    closer.stop();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form) || QApplication::focusWidget() != target)
        return 1;
    const double busy = tavrino::bench::processorMs();
    QTest::qWait(idleMs);
    const double idle = tavrino::bench::processorMs() - busy;

    std::printf("screen %dx%d\n", form.screen()->size().width(), form.screen()->size().height());
    std::printf("paste of 1 MiB until its box is answered: %lld ms\n", paste);
    std::printf("one more keystroke: %lld ms\n", keystroke);
    std::printf("error box: %dx%d\n", lastBox.width(), lastBox.height());
    std::printf("processor time over %d s idle with the caret in the edit: %.0f ms\n",
                idleMs / 1000, idle);
    std::printf("memory: %.0f MB before, %.0f MB after, %.0f MB at the peak\n", before,
                tavrino::bench::memoryMb("VmRSS"), tavrino::bench::memoryMb("VmHWM"));
    return 0;
}
