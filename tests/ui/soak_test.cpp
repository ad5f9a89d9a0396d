// The window under a long run of seeded random key and mouse events, offscreen: typing into
// the inputs and outputs, list steps, Tab, the panel buttons, and every error box dismissed.
// Afterwards the window must show what a fresh recalculation pass over its inputs gives.

#include "calc/field_set.h"
#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "ui/application.h"
#include "ui/system_colours.h"
#include "ui/unit1.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>
#include <random>
#include <string>

using tavrino::calc::Colour;
using tavrino::calc::Field;
using tavrino::ui::TForm1;

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomEventsLeaveTheWindowConsistent_data();
    void randomEventsLeaveTheWindowConsistent();

private:
    void act(TForm1& form);
    void checkConsistent(TForm1& form, int step);

    std::mt19937 random_;
    std::mt19937 dismissRandom_; // apart, so that the boxes do not shift the events
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    template <typename T, std::size_t N> T pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(N) - 1))];
    }
    int boxes_ = 0;
    int boxesWithoutMessage_ = 0;
    int comparisons_ = 0; // checks at which the inputs gave a complete pass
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
    boxes_ = 0;
    boxesWithoutMessage_ = 0;
    comparisons_ = 0;

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Error boxes run their own event loop inside the event that caused them; this closes
    // each from within that loop, by the OK button or by a key, as a user would.
    QTimer dismiss;
    dismiss.setInterval(1);
    connect(&dismiss, &QTimer::timeout, this, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        ++boxes_;
        // Only the calculator's own errors reach the box, each with its message.
        if (box->text().isEmpty())
            ++boxesWithoutMessage_;
        switch (std::uniform_int_distribution(0, 2)(dismissRandom_)) {
        case 0:
            box->button(QMessageBox::Ok)->click();
            break;
        case 1:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        default:
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    dismiss.start();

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
    QCOMPARE(boxesWithoutMessage_, 0);
    qInfo("%d events, %d error boxes dismissed, %d of %d checks after a complete pass", steps,
          boxes_, comparisons_, steps / 50);
    tavrino::numtext::setDecimalSeparator('.');
}

// One random user action.
void SoakTest::act(TForm1& form) {
    const std::array<QLineEdit*, 5> inputs = {form.Edit1, form.Edit2, form.Edit8, form.Edit13,
                                              form.Edit5};
    const std::array<QLineEdit*, 6> outputs = {form.Edit3,  form.Edit4,  form.Edit6,
                                               form.Edit10, form.Edit15, form.Edit7};
    const std::array<QComboBox*, 4> lists = {form.ComboBox1, form.ComboBox2, form.ComboBox3,
                                             form.ComboBox4};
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
        QLineEdit* edit = pick(inputs);
        if (between(0, 1) == 0)
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        else
            edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, pick(pieces));
        break;
    }
    case 3:
    case 4: { // take characters back, or the whole text
        QLineEdit* edit = pick(inputs);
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
        QComboBox* list = pick(lists);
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
        QLineEdit* edit = pick(outputs);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, pick(pieces));
        break;
    }
    case 10: { // replace a whole input at once, as a paste would
        QLineEdit* edit = pick(inputs);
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
    case 14: { // a fresh number in an input, or none
        const int field = between(0, 4);
        QLineEdit* edit = inputs[static_cast<std::size_t>(field)];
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
void SoakTest::checkConsistent(TForm1& form, int step) {
    const QString where = QStringLiteral("after %1 events").arg(step);
    // Text typed into an output stays until the next pass; one blank typed into the litres
    // and taken back runs that pass without changing any input.
    form.Edit5->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.Edit5, Qt::Key_End);
    QTest::keyClick(form.Edit5, Qt::Key_Space);
    QTest::keyClick(form.Edit5, Qt::Key_Backspace);

    tavrino::calc::MemoryFieldSet fields;
    const std::array<std::pair<Field, QLineEdit*>, 5> inputs = {{{Field::Edit1, form.Edit1},
                                                                 {Field::Edit2, form.Edit2},
                                                                 {Field::Edit8, form.Edit8},
                                                                 {Field::Edit13, form.Edit13},
                                                                 {Field::Edit5, form.Edit5}}};
    for (const auto& [field, edit] : inputs)
        fields.set(field, edit->text().toStdString());
    const std::array<std::pair<Field, QComboBox*>, 4> lists = {
        {{Field::ComboBox1, form.ComboBox1},
         {Field::ComboBox2, form.ComboBox2},
         {Field::ComboBox3, form.ComboBox3},
         {Field::ComboBox4, form.ComboBox4}}};
    for (const auto& [field, list] : lists)
        fields.set(field, list->currentText().toStdString());
    fields.set(Field::Edit6, form.Edit6->text().toStdString());
    const QColor shownColour = form.Edit6->palette().color(QPalette::Text);
    for (const Colour colour :
         {Colour::clWindowText, Colour::clBlue, Colour::clRed, Colour::clBlack}) {
        if (tavrino::ui::messageColour(colour) == shownColour) {
            fields.setMessageColour(colour);
            break;
        }
    }
    try {
        tavrino::calc::Recalculate(fields);
        if (!fields.text(Field::Edit3).empty() && !fields.text(Field::Edit4).empty())
            ++comparisons_;
    } catch (const tavrino::numtext::Exception&) {
        // the window showed the same error in a box
    }

    const std::array<std::pair<Field, QLineEdit*>, 6> outputs = {{{Field::Edit3, form.Edit3},
                                                                  {Field::Edit4, form.Edit4},
                                                                  {Field::Edit10, form.Edit10},
                                                                  {Field::Edit15, form.Edit15},
                                                                  {Field::Edit7, form.Edit7},
                                                                  {Field::Edit6, form.Edit6}}};
    for (const auto& [field, edit] : outputs) {
        // Edit6 is written only by a complete pass; the fresh pass started from what it shows.
        const QString expected = QString::fromStdString(fields.text(field));
        QVERIFY2(edit->text() == expected,
                 qPrintable(where + ": " + edit->objectName() + " shows '" + edit->text() +
                            "', a fresh pass gives '" + expected + "'"));
    }
    QVERIFY2(shownColour == tavrino::ui::messageColour(fields.messageColour()),
             qPrintable(where + ": colour of Edit6"));
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
