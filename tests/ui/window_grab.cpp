// Draws the window as it looks after the worked comparison, with its disclaimer panel shown, and
// an error box, offscreen, into window.png, disclaimer.png and error.png in OUT_DIR. Given
// REFERENCE_DIR, it compares each picture with the one of that name there, pixel for pixel,
// prints how many pixels differ, and ends with status 1 if any does. The same window in two
// locales must draw the same pixels: tests/ui/same_in_every_locale.cmake runs it so.
//   window_grab OUT_DIR [REFERENCE_DIR]

#include "tests/support/box_watcher.h"
#include "tests/support/control_named.h"
#include "ui/application.h"
#include "ui/calculator_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <utility>

using namespace tavrino::test;

namespace {

void typeInto(QWidget* control, const QString& keys) {
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(control, keys);
}

// Picked at once: typed, a busy machine could part the keys by more than the search's 0.5 s.
void pick(QComboBox* list, const QString& item) {
    list->setCurrentIndex(list->findText(item));
}

// The number of pixels that differ, or -1 where the sizes do.
qsizetype differingPixels(const QImage& shown, const QImage& reference) {
    if (shown.size() != reference.size())
        return -1;
    qsizetype differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != reference.pixel(x, y);
    }
    return differing;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: window_grab OUT_DIR [REFERENCE_DIR]\n", stderr);
        return 2;
    }
    tavrino::ui::prepareApplication();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QList<std::pair<QString, QImage>> pictures;

    tavrino::ui::CalculatorWindow form;
    form.show();
    if (!QTest::qWaitForWindowActive(&form))
        return 2;
    // The worked comparison, as docs/screenshot.png shows it, and the caret out of the way.
    typeInto(editNamed(form, "Edit1"), QStringLiteral("195"));
    pick(listNamed(form, "ComboBox1"), QStringLiteral("65"));
    pick(listNamed(form, "ComboBox3"), QStringLiteral("15"));
    typeInto(editNamed(form, "Edit2"), QStringLiteral("205"));
    pick(listNamed(form, "ComboBox2"), QStringLiteral("55"));
    pick(listNamed(form, "ComboBox4"), QStringLiteral("16"));
    typeInto(editNamed(form, "Edit8"), QStringLiteral("100"));
    typeInto(editNamed(form, "Edit13"), QStringLiteral("1000"));
    typeInto(editNamed(form, "Edit5"), QStringLiteral("40"));
    form.Button1->setFocus(Qt::TabFocusReason);
    pictures.append({QStringLiteral("window.png"), form.grab().toImage()});
    form.showDisclaimer();
    pictures.append({QStringLiteral("disclaimer.png"), form.grab().toImage()});
    form.hideDisclaimer();

    tavrino::testing::BoxWatcher boxes([&](QMessageBox& box) {
        // Drawn once it is active and its button has the focus, as a user sees it.
        if (!QTest::qWaitForWindowActive(&box))
            return;
        QTest::qWait(50);
        pictures.append({QStringLiteral("error.png"), box.grab().toImage()});
        box.button(QMessageBox::Ok)->click();
    });
    typeInto(editNamed(form, "Edit1"), QStringLiteral("x"));

    int status = 0;
    for (const auto& [name, picture] : pictures) {
        if (!picture.save(out.filePath(name))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
            return 2;
        }
        if (argc < 3)
            continue;
        const QImage reference(QDir(QString::fromLocal8Bit(argv[2])).filePath(name));
        const qsizetype differing =
            differingPixels(picture.convertToFormat(QImage::Format_RGB32),
                            reference.convertToFormat(QImage::Format_RGB32));
        if (differing < 0)
            std::printf("%s: %dx%d, the reference %dx%d\n", qPrintable(name), picture.width(),
                        picture.height(), reference.width(), reference.height());
        else
            std::printf("%s: %lld pixels differ\n", qPrintable(name),
                        static_cast<long long>(differing));
        if (differing != 0)
            status = 1;
    }
    return pictures.size() == 3 ? status : 2;
}
