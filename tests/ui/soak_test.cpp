// The window under a long run of seeded random key and mouse events, offscreen: typing into
// the inputs and outputs, list steps, Tab, the panel buttons, and every error box dismissed.
// Afterwards the window must show what a fresh recalculation pass over its inputs gives.

#include "calc/field_set.h"
#include "calc/list_items.h"
#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "tests/support/box_watcher.h"
#include "tests/support/control_named.h"
#include "tests/support/field_texts.h"
#include "ui/application.h"
#include "ui/calculator_window.h"
#include "ui/system_colours.h"
#include "ui/window_field_set.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

using tavrino::calc::Colour;
using tavrino::calc::Field;
using tavrino::ui::CalculatorWindow;
using namespace tavrino::test;

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomEventsLeaveTheWindowConsistent_data();
    void randomEventsLeaveTheWindowConsistent();

private:
    void act(CalculatorWindow& form);
    void checkConsistent(CalculatorWindow& form, int step);

    std::mt19937 random_;
    std::mt19937 dismissRandom_; // apart, so that the boxes do not shift the events
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    template <typename Items> auto pick(const Items& items) {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }
    int comparisons_ = 0; // checks at which the inputs gave a complete pass

    // The window's controls by the field lists: typed inputs, outputs and lists.
    std::vector<QLineEdit*> inputs_;
    std::vector<QLineEdit*> outputs_;
    std::vector<QComboBox*> lists_;
};

namespace {

QtMessageHandler testLog = nullptr;

// The offscreen platform cannot pass size hints on; the window refits at every panel click.
void withoutSizeHintNotes(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (!message.contains(u"propagateSizeHints"))
        testLog(type, context, message);
}

} // namespace

void SoakTest::initTestCase() {
    tavrino::ui::prepareApplication();
    testLog = qInstallMessageHandler(withoutSizeHintNotes);
}

void SoakTest::randomEventsLeaveTheWindowConsistent_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<char>("separator");
    QTest::newRow("seed 1") << 1u << '.';
    QTest::newRow("seed 2") << 2u << '.';
    QTest::newRow("seed 3, comma") << 3u << ',';
}

void SoakTest::randomEventsLeaveTheWindowConsistent() {
    QFETCH(unsigned, seed);
    QFETCH(char, separator);
    random_.seed(seed);
    dismissRandom_.seed(seed);
    tavrino::numtext::setDecimalSeparator(separator);
    comparisons_ = 0;

    CalculatorWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const auto control = [&form](Field field) {
        const std::string_view name = tavrino::calc::fieldName(field);
        return form.findChild<QWidget*>(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    };
    inputs_.clear();
    lists_.clear();
    outputs_.clear();
    for (const Field input : tavrino::calc::inputFields) {
        if (tavrino::calc::listOf(input))
            lists_.push_back(qobject_cast<QComboBox*>(control(input)));
        else
            inputs_.push_back(qobject_cast<QLineEdit*>(control(input)));
    }
    for (const Field output : tavrino::calc::outputFields)
        outputs_.push_back(qobject_cast<QLineEdit*>(control(output)));

    // Each error box is closed by the OK button or by a key, as a user would.
    tavrino::testing::BoxWatcher boxes([this](QMessageBox& box) {
        switch (std::uniform_int_distribution(0, 2)(dismissRandom_)) {
        case 0:
            box.button(QMessageBox::Ok)->click();
            break;
        case 1:
            QTest::keyClick(&box, Qt::Key_Escape);
            break;
        default:
            QTest::keyClick(&box, Qt::Key_Return);
        }
    });

    constexpr int steps = 1500;
    for (int step = 1; step <= steps; ++step) {
        act(form);
        QVERIFY2(QApplication::activeModalWidget() == nullptr, "an error box stayed open");
        QVERIFY(form.isEnabled());
        if (step % 50 == 0) {
            checkConsistent(form, step);
            if (QTest::currentTestFailed())
                return;
        }
    }
    // Only the calculator's own errors reach a box, each with its message.
    const QList<tavrino::testing::ShownBox> shown = boxes.take();
    for (const tavrino::testing::ShownBox& box : shown)
        QVERIFY(!box.text.isEmpty());
    qInfo("%d events, %lld error boxes dismissed, %d of %d checks after a complete pass", steps,
          static_cast<long long>(shown.size()), comparisons_, steps / 50);
    tavrino::numtext::setDecimalSeparator('.');
}

// One random user action.
void SoakTest::act(CalculatorWindow& form) {
    // Texts that reach every rule: numbers in both notations, both separators, signs,
    // hexadecimal forms, blanks, letters, zero litres and huge readings.
    const std::array<QString, 24> pieces = {
        "195",   "205",     "1",      "0",    "-",     "+",     ".",    ",",
        "5",     "E",       "e3",     "E39",  "$AF",   "x",     " ",    "abc",
        "1E400", "1.7E308", "0.0001", "4e38", "1e-46", "1,000", "12.5", "100000000"};
    const std::array<Qt::Key, 10> listKeys = {
        Qt::Key_Down,   Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown,
        Qt::Key_PageUp, Qt::Key_1,  Qt::Key_2,    Qt::Key_6,   Qt::Key_8};

    // Numbers each input reads, so that passes get through as often as they fail.
    const std::array<QString, 7> widths = {"195", "205", "175", "235", "0", "-254", "100000000"};
    const std::array<QString, 9> readings = {"100", "1000", "60",    "12.5",   "-50",
                                             "0",   "1E39", "1E400", "1.7E308"};
    const std::array<QString, 6> litres = {"40", "30", "12.5", "0", "1e-46", "4e38"};

    switch (between(0, 15)) {
    case 0: { // type into an input, entered by the mouse or by Tab-like focus
        QLineEdit* edit = pick(inputs_);
        if (between(0, 1) == 0)
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        else
            edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, pick(pieces));
        break;
    }
    case 3:
    case 4: { // take characters back, or the whole text
        QLineEdit* edit = pick(inputs_);
        edit->setFocus(Qt::TabFocusReason);
        if (between(0, 3) == 0) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClick(edit, between(0, 1) == 0 ? Qt::Key_Backspace : Qt::Key_Delete);
        }
        break;
    }
    case 5:
    case 6: { // step a list with the keyboard
        QComboBox* list = pick(lists_);
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, pick(listKeys));
        break;
    }
    case 7: { // Tab or Shift+Tab from wherever the focus is, then a key there
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        QTest::keyClick(focused, Qt::Key_Tab,
                        between(0, 1) == 0 ? Qt::NoModifier : Qt::ShiftModifier);
        if (QWidget* now = QApplication::focusWidget())
            QTest::keyClick(now, pick(listKeys));
        break;
    }
    case 8: { // the disclaimer panel
        QPushButton* button = between(0, 1) == 0 ? form.Button1 : form.Button2;
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    case 9: { // type into an output; no pass may follow
        QLineEdit* edit = pick(outputs_);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, pick(pieces));
        break;
    }
    case 10: { // replace a whole input at once, as a paste would
        QLineEdit* edit = pick(inputs_);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, pick(pieces) + pick(pieces));
        break;
    }
    case 1:
    case 2:
    case 11:
    case 12:
    case 13:
    case 14: { // a fresh number in an input (the widths, the readings, the litres), or none
        const int field = between(0, 4);
        QLineEdit* edit = inputs_[static_cast<std::size_t>(field)];
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (field >= 2 && between(0, 3) == 0)
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, field < 2   ? pick(widths)
                                   : field < 4 ? pick(readings)
                                               : pick(litres));
        break;
    }
    default: // let queued events run
        QTest::qWait(between(0, 5));
    }
}

// The window against a fresh pass over a field set of the same inputs, which starts from the
// size message the window shows: a pass over unchanged inputs changes nothing.
void SoakTest::checkConsistent(CalculatorWindow& form, int step) {
    const QString where = QStringLiteral("after %1 events").arg(step);
    // Text typed into an output stays until the next pass; one blank typed into the litres
    // and taken back runs that pass without changing any input.
    editNamed(form, "Edit5")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editNamed(form, "Edit5"), Qt::Key_End);
    QTest::keyClick(editNamed(form, "Edit5"), Qt::Key_Space);
    QTest::keyClick(editNamed(form, "Edit5"), Qt::Key_Backspace);

    // A fresh field set of what the window shows in its inputs and size message.
    const tavrino::ui::WindowFieldSet window(form);
    tavrino::testing::FieldTexts shown;
    for (const Field input : tavrino::calc::inputFields) {
        shown.emplace_back(input, tavrino::calc::listOf(input) ? window.selectedItem(input)
                                                               : window.text(input));
    }
    shown.emplace_back(Field::sizeMessage, window.text(Field::sizeMessage));
    tavrino::calc::MemoryFieldSet fields;
    tavrino::testing::fill(fields, shown);
    const QColor shownColour = editNamed(form, "Edit6")->palette().color(QPalette::Text);
    for (const Colour colour : tavrino::calc::colours) {
        if (tavrino::ui::messageColours(colour).text == shownColour) {
            fields.setMessageColour(colour);
            break;
        }
    }
    try {
        tavrino::calc::Recalculate(fields);
        if (!fields.text(Field::standardDiameter).empty() &&
            !fields.text(Field::comparisonDiameter).empty())
            ++comparisons_;
    } catch (const tavrino::numtext::Exception&) {
        // the window showed the same error in a box
    }

    for (const Field output : tavrino::calc::outputFields) {
        // sizeMessage is written only by a complete pass; the fresh pass started from what it
        // shows.
        const std::string name(tavrino::calc::fieldName(output));
        QVERIFY2(window.text(output) == fields.text(output),
                 qPrintable(where + ": " + name.c_str() + " shows '" + window.text(output).c_str() +
                            "', a fresh pass gives '" + fields.text(output).c_str() + "'"));
    }
    QVERIFY2(shownColour == tavrino::ui::messageColours(fields.messageColour()).text,
             qPrintable(where + ": colour of Edit6"));
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
