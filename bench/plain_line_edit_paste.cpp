// A plain Qt line edit under the same megabyte paste as bench/window_paste: one QLineEdit in a
// plain window, with the window's face and its inputs' unlimited length, and nothing connected.
// What it costs is the toolkit's own holding and laying out of the text; bench/window-paste
// runs both. The face is the first argument (the one the window picks on this machine).
#include "bench/process_figures.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <cstdio>
#include <limits>

namespace {

// How long the process idles after the keystroke.
constexpr int idleMs = 3000;

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    QFont face(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    face.setPixelSize(12);
    window.setFont(face);
    QVBoxLayout layout(&window);
    QLineEdit edit;
    edit.setMaxLength(std::numeric_limits<int>::max());
    layout.addWidget(&edit);
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    const double before = tavrino::bench::memoryMb("VmRSS");

    QApplication::clipboard()->setText(QString(1 << 20, u'9'));
    edit.setFocus(Qt::TabFocusReason);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents(); // its paint, as the window paints behind its box
    const qint64 paste = clock.restart();
    QTest::keyClick(&edit, Qt::Key_1);
    QApplication::processEvents();
    const qint64 keystroke = clock.elapsed();
    // The caret blinks on in the edit that holds the megabyte; each blink repaints it.
    const double busy = tavrino::bench::processorMs();
    QTest::qWait(idleMs);
    const double idle = tavrino::bench::processorMs() - busy;

    std::printf("paste of 1 MiB until painted: %lld ms\n", paste);
    std::printf("one more keystroke: %lld ms\n", keystroke);
    std::printf("processor time over %d s idle with the caret in the edit: %.0f ms\n",
                idleMs / 1000, idle);
    std::printf("memory: %.0f MB before, %.0f MB after, %.0f MB at the peak\n", before,
                tavrino::bench::memoryMb("VmRSS"), tavrino::bench::memoryMb("VmHWM"));
    return 0;
}
