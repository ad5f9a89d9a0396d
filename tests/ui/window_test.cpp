// The calculator's window driven by real key and mouse events, offscreen.

#include "design/disclaimer_text.h"
#include "design/layout.h"
#include "numtext/decimal_separator.h"
#include "tests/support/box_watcher.h"
#include "tests/support/control_named.h"
#include "ui/application.h"
#include "ui/application_title.h"
#include "ui/bevel.h"
#include "ui/calculator_window.h"
#include "ui/drop_down_list.h"
#include "ui/window_font.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using tavrino::ui::CalculatorWindow;
using namespace tavrino::test;

namespace {

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Counts recalculation passes from outside the window.
class PassCounter {
public:
    explicit PassCounter(CalculatorWindow& form) : spy_(&form, &CalculatorWindow::recalculating) {}

    qsizetype passes() const { return spy_.count(); }

private:
    QSignalSpy spy_;
};

// Every accessibility event the window sends, as a screen reader would receive it.
struct AccessibleEvent {
    QObject* object;
    QAccessible::Event type;
    QString text; // the text inserted or the new description
};

QList<AccessibleEvent> accessibleEvents;

void recordAccessibleEvent(QAccessibleEvent* event) {
    QString text;
    if (event->type() == QAccessible::TextInserted)
        text = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    else if (event->type() == QAccessible::TextUpdated)
        text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    else if (event->type() == QAccessible::DescriptionChanged)
        text = event->accessibleInterface()->text(QAccessible::Description);
    else if (auto* view = qobject_cast<QAbstractItemView*>(event->object());
             view != nullptr && event->child() >= 0)
        text = view->model()->index(event->child(), 0).data().toString(); // the item told of
    accessibleEvents.append({event->object(), event->type(), text});
}

// Records the accessibility events into accessibleEvents while it lives. Offscreen, Qt sends
// them only once its platform part is told that a screen reader listens, as the desktop's
// accessibility bus tells it.
class ScreenReaderListening {
public:
    ScreenReaderListening() {
        platform()->setActive(true);
        previous_ = QAccessible::installUpdateHandler(recordAccessibleEvent);
    }
    ~ScreenReaderListening() {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        accessibleEvents.clear();
    }
    ScreenReaderListening(const ScreenReaderListening&) = delete;
    ScreenReaderListening& operator=(const ScreenReaderListening&) = delete;

private:
    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};

// The events that change what a screen reader reads as a control's text.
// The contrast ratio of two colours by their relative luminance (WCAG 2.1, "contrast ratio").
double contrast(QRgb one, QRgb other) {
    const auto luminance = [](QRgb colour) {
        const auto linear = [](int channel) {
            const double value = channel / 255.0;
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
               0.0722 * linear(qBlue(colour));
    };
    const double first = luminance(one), second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// How a text stands out in a part of a picture: the contrast of its inkiest pixel with the
// background, the part's commonest colour.
double textContrast(const QImage& picture, const QRect& part) {
    QHash<QRgb, int> counts;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    const QRgb background =
        std::ranges::max(counts.keys(), {}, [&](QRgb colour) { return counts.value(colour); });
    double most = 1;
    for (const QRgb colour : counts.keys())
        most = std::max(most, contrast(colour, background));
    return most;
}

// A dark palette as the desktop's dark themes give Qt (Fusion's dark scheme's colours).
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Light, QColor(0x5A, 0x5A, 0x5A));
    dark.setColor(QPalette::Midlight, QColor(0x48, 0x48, 0x48));
    dark.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    dark.setColor(QPalette::Dark, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

bool changesText(QAccessible::Event type) {
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
           type == QAccessible::TextUpdated || type == QAccessible::ValueChanged ||
           type == QAccessible::NameChanged;
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithListsSetAndOutputsEmpty();
    void controlsStandWhereDesigned();
    void textsUseAJapaneseFaceAtDesignedSizes();
    void comparisonShowsTheExampleDigits_data();
    void comparisonShowsTheExampleDigits();
    void errorsShowOneBoxAndTheWindowGoesOn_data();
    void errorsShowOneBoxAndTheWindowGoesOn();
    void anErrorBoxFitsTheScreenWhateverTheText_data();
    void anErrorBoxFitsTheScreenWhateverTheText();
    void everyUserChangeRunsOnePass();
    void listTypeAheadSelectsWithinHalfASecond();
    void listTypeAheadSearchesFromTheTop_data();
    void listTypeAheadSearchesFromTheTop();
    void droppedDownListsShowEightRowsOf16Pixels();
    void outputsShowTheStartOfTheirText_data();
    void outputsShowTheStartOfTheirText();
    void inputsTakeTextsOfAnyLength();
    void aPasteIsOneUndoStep();
    void editMenusAreJapanese_data();
    void editMenusAreJapanese();
    void numberInputsAskTheInputMethodForLatinDigits();
    void anOpenErrorBoxRefusesChangesByEveryRoute();
    void aPassChangesEachOutputOnceWithItsFinalText();
    void listChangesAreToldAsByQtsOwnTypeAhead_data();
    void listChangesAreToldAsByQtsOwnTypeAhead();
    void theAccessibleTreeShowsRolesNotDecoration();
    void everyTextStandsOutInALightAndADarkPalette_data();
    void everyTextStandsOutInALightAndADarkPalette();
    void panelRefitsTheWindowAndKeepsValues();
    void tabVisitsTheInputsInDesignedOrder();
    void disclaimerTextIsAsDesigned();
    void screenReadersGetCaptionsAndValues();
    void localeChangeRereadsTheDecimalSeparator();
    void titleComesFromTheExecutableName_data();
    void titleComesFromTheExecutableName();

private:
    void typeInto(QWidget* control, const QString& keys);
    void pick(QComboBox* list, const QString& item);
    void enterTyres(const QStringList& standard, const QStringList& comparison);

    std::unique_ptr<CalculatorWindow> form_;
    // Every box is closed; a test takes those it expects, and any other fails it.
    std::unique_ptr<tavrino::testing::BoxWatcher> boxes_;
};

void WindowTest::initTestCase() {
    tavrino::ui::prepareApplication();
}

void WindowTest::init() {
    tavrino::numtext::setDecimalSeparator('.');
    boxes_ = std::make_unique<tavrino::testing::BoxWatcher>();
    form_ = std::make_unique<CalculatorWindow>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void WindowTest::cleanup() {
    form_.reset();
    QStringList unexpected;
    for (const tavrino::testing::ShownBox& box : boxes_->take())
        unexpected << box.text;
    boxes_.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
}

// Enters the control as the keyboard does and types there.
void WindowTest::typeInto(QWidget* control, const QString& keys) {
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(control, keys);
}

// Picks an item of a closed list by typing its text, as a user does with the keyboard.
void WindowTest::pick(QComboBox* list, const QString& item) {
    typeInto(list, item);
    QCOMPARE(list->currentText(), item);
}

// Types the widths and picks the lists' items of both tyres: width, aspect ratio, wheel size.
void WindowTest::enterTyres(const QStringList& standard, const QStringList& comparison) {
    typeInto(editNamed(*form_, "Edit1"), standard[0]);
    pick(listNamed(*form_, "ComboBox1"), standard[1]);
    pick(listNamed(*form_, "ComboBox3"), standard[2]);
    typeInto(editNamed(*form_, "Edit2"), comparison[0]);
    pick(listNamed(*form_, "ComboBox2"), comparison[1]);
    pick(listNamed(*form_, "ComboBox4"), comparison[2]);
}

void WindowTest::startsWithListsSetAndOutputsEmpty() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Tavrino"));
    QCOMPARE(form_->size(), QSize(361, 217));
    QCOMPARE(form_->pos(), QPoint(206, 140));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(listNamed(*form_, "ComboBox1")->currentText(), QStringLiteral("80"));
    QCOMPARE(listNamed(*form_, "ComboBox2")->currentText(), QStringLiteral("80"));
    QCOMPARE(listNamed(*form_, "ComboBox3")->currentText(), QStringLiteral("14"));
    QCOMPARE(listNamed(*form_, "ComboBox4")->currentText(), QStringLiteral("14"));
    for (QLineEdit* edit : form_->findChildren<QLineEdit*>()) {
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    }
    QCOMPARE(editNamed(*form_, "Edit6")->palette().color(QPalette::Text),
             QApplication::palette().color(QPalette::WindowText));
    QVERIFY(form_->Panel1->isHidden());
    QCOMPARE(form_->Panel1->pos(), QPoint(0, 0));
    QCOMPARE(QApplication::windowIcon().actualSize(QSize(32, 32)), QSize(32, 32));
    QCOMPARE(QApplication::focusWidget(), editNamed(*form_, "Edit1"));
}

void WindowTest::controlsStandWhereDesigned() {
    const auto layout = tavrino::design::mainWindowLayout();
    QCOMPARE(layout.size(), std::size_t{46});
    const QObjectList stacking = form_->children();
    qsizetype previous = -1;
    for (const auto& design : layout) {
        const QString name = qText(design.name);
        auto* control = form_->findChild<QWidget*>(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        const QString parent =
            design.parent.empty() ? QStringLiteral("Form1") : qText(design.parent);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        const QPoint place = name == u"Panel1" ? QPoint(0, 0) : QPoint(design.left, design.top);
        QCOMPARE(control->pos(), place);
        // A label takes the size of its caption as drawn; every other control its designed size.
        if (design.kind != tavrino::design::ControlKind::Label)
            QCOMPARE(control->size(), QSize(design.width, design.height));
        // Created in table order: a later control lies above an earlier one.
        if (design.parent.empty()) {
            const qsizetype position = stacking.indexOf(control);
            QVERIFY2(position > previous, qPrintable(name));
            previous = position;
        }
    }
    const QList<QLineEdit*> outputs = {editNamed(*form_, "Edit3"), editNamed(*form_, "Edit4"),
                                       editNamed(*form_, "Edit10"), editNamed(*form_, "Edit15"),
                                       editNamed(*form_, "Edit7")};
    for (QLineEdit* output : outputs) {
        QVERIFY(output->isReadOnly());
        QCOMPARE(output->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(output->palette().color(QPalette::Base), QColor(0xC8, 0xC8, 0xC8));
    }
    QVERIFY(!editNamed(*form_, "Edit6")->isReadOnly());
    QVERIFY(!editNamed(*form_, "Edit6")->hasFrame());
    QCOMPARE(editNamed(*form_, "Edit6")->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(listNamed(*form_, "ComboBox1")->count(), 16);
    QCOMPARE(listNamed(*form_, "ComboBox3")->count(), 21);
    QCOMPARE(listNamed(*form_, "ComboBox1")->maxVisibleItems(), 8);
}

void WindowTest::textsUseAJapaneseFaceAtDesignedSizes() {
    const QString face = tavrino::ui::japaneseFace();
    // The IPA font comes with the build tools; "ＭＳ Ｐゴシック" is used where installed. Each
    // is listed by its English or its Japanese name, as the locale has it.
    const QStringList listed = QFontDatabase::families();
    const auto listedName = [&](const QStringList& names) {
        const auto found =
            std::ranges::find_if(names, [&](auto& name) { return listed.contains(name); });
        return found == names.end() ? QString() : *found;
    };
    const QString designFace = listedName({u"ＭＳ Ｐゴシック"_qs, u"MS PGothic"_qs});
    QCOMPARE(face, designFace.isEmpty() ? listedName({u"IPAPGothic"_qs, u"IPA Pゴシック"_qs})
                                        : designFace);
    QVERIFY(!face.isEmpty());
    const QList<std::pair<QWidget*, int>> sizes = {
        {labelNamed(*form_, "Label1"), 12},  {form_->Button1, 12},
        {memoNamed(*form_, "Memo1"), 12},    {editNamed(*form_, "Edit6"), 12},
        {editNamed(*form_, "Edit1"), 16},    {editNamed(*form_, "Edit7"), 16},
        {listNamed(*form_, "ComboBox4"), 16}};
    for (const auto& [control, pixels] : sizes) {
        const QFontInfo shown(control->font());
        QCOMPARE(shown.family(), face);
        QCOMPARE(shown.pixelSize(), pixels);
    }
    // The widest item fits the text field of a 49-pixel list beside its arrow.
    QComboBox* list = listNamed(*form_, "ComboBox1");
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    QVERIFY(field.width() >= list->fontMetrics().horizontalAdvance(QStringLiteral("100")));
}

void WindowTest::comparisonShowsTheExampleDigits_data() {
    QTest::addColumn<QStringList>("standard");   // width, aspect ratio, wheel size
    QTest::addColumn<QStringList>("comparison"); // the same
    QTest::addColumn<QStringList>("readings");   // speedometer, trip meter, litres
    QTest::addColumn<QStringList>("outputs");    // Edit3, Edit4, Edit6, Edit10, Edit15, Edit7
    QTest::addColumn<QColor>("colour");

    QTest::newRow("smaller comparison tyre")
        << QStringList{"195", "65", "15"} << QStringList{"205", "55", "16"}
        << QStringList{"100", "1000", "40"}
        << QStringList{"634.5", "631.9", "約 0.41%　小さいです", "99.6", "995.9", "24.89"}
        << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("larger comparison tyre")
        << QStringList{"205", "55", "16"} << QStringList{"195", "65", "15"}
        << QStringList{"60", "250", "20"}
        << QStringList{"631.9", "634.5", "約 0.41%　大きいです", "60.2", "251.0", "12.55"}
        << QColor(0x00, 0x00, 0xFF);
    QTest::newRow("same size copies the readings")
        << QStringList{"195", "65", "15"} << QStringList{"195", "65", "15"}
        << QStringList{"100", "123.45", "10"}
        << QStringList{"634.5", "634.5", "同じです", "100", "123.45", "12.35"}
        << QColor(0x00, 0x00, 0x00);
    QTest::newRow("lists at their start items")
        << QStringList{"175", "80", "14"} << QStringList{"185", "65", "14"}
        << QStringList{"", "", ""}
        << QStringList{"635.6", "596.1", "約 6.21%　小さいです", "", "", ""}
        << QColor(0xFF, 0x00, 0x00);
}

void WindowTest::comparisonShowsTheExampleDigits() {
    QFETCH(QStringList, standard);
    QFETCH(QStringList, comparison);
    QFETCH(QStringList, readings);
    QFETCH(QStringList, outputs);
    QFETCH(QColor, colour);

    typeInto(editNamed(*form_, "Edit1"), standard[0]);
    if (standard[1] != listNamed(*form_, "ComboBox1")->currentText())
        pick(listNamed(*form_, "ComboBox1"), standard[1]);
    if (standard[2] != listNamed(*form_, "ComboBox3")->currentText())
        pick(listNamed(*form_, "ComboBox3"), standard[2]);
    typeInto(editNamed(*form_, "Edit2"), comparison[0]);
    pick(listNamed(*form_, "ComboBox2"), comparison[1]);
    if (comparison[2] != listNamed(*form_, "ComboBox4")->currentText())
        pick(listNamed(*form_, "ComboBox4"), comparison[2]);
    typeInto(editNamed(*form_, "Edit8"), readings[0]);
    typeInto(editNamed(*form_, "Edit13"), readings[1]);
    typeInto(editNamed(*form_, "Edit5"), readings[2]);

    const QList<QLineEdit*> shown = {editNamed(*form_, "Edit3"),  editNamed(*form_, "Edit4"),
                                     editNamed(*form_, "Edit6"),  editNamed(*form_, "Edit10"),
                                     editNamed(*form_, "Edit15"), editNamed(*form_, "Edit7")};
    for (qsizetype i = 0; i < shown.size(); ++i)
        QCOMPARE(shown[i]->text(), outputs[i]);
    QCOMPARE(editNamed(*form_, "Edit6")->palette().color(QPalette::Text), colour);
}

void WindowTest::errorsShowOneBoxAndTheWindowGoesOn_data() {
    QTest::addColumn<QString>("control"); // where the bad text is typed
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("outputs"); // Edit3, Edit4, Edit10, Edit15, Edit7 afterwards

    QTest::newRow("standard width not an integer")
        << "Edit1"
        << "x"
        << "'x' は整数ではありません." << QStringList{"", "", "", "", ""};
    QTest::newRow("speedometer not a number")
        << "Edit8"
        << "?"
        << "String型から Double 型へのバリアント型変換はできません."
        << QStringList{"634.5", "631.9", "", "", ""};
    QTest::newRow("zero litres") << "Edit5"
                                 << "0"
                                 << "0 による浮動小数点数除算."
                                 << QStringList{"634.5", "631.9", "99.6", "995.9", ""};
}

void WindowTest::errorsShowOneBoxAndTheWindowGoesOn() {
    QFETCH(QString, control);
    QFETCH(QString, keys);
    QFETCH(QString, message);
    QFETCH(QStringList, outputs);

    // A complete comparison with a message in red; the error must leave that message alone.
    typeInto(editNamed(*form_, "Edit2"), "205");
    pick(listNamed(*form_, "ComboBox2"), "55");
    pick(listNamed(*form_, "ComboBox4"), "16");
    if (control != u"Edit1") {
        typeInto(editNamed(*form_, "Edit1"), "195");
        pick(listNamed(*form_, "ComboBox1"), "65");
        pick(listNamed(*form_, "ComboBox3"), "15");
        typeInto(editNamed(*form_, "Edit8"), "100");
        typeInto(editNamed(*form_, "Edit13"), "1000");
    }
    const QString sizeMessage = editNamed(*form_, "Edit6")->text();

    auto* target = form_->findChild<QLineEdit*>(control);
    typeInto(target, keys.left(1));
    const QList<tavrino::testing::ShownBox> boxes = boxes_->take();
    QCOMPARE(boxes.size(), 1);
    const tavrino::testing::ShownBox& box = boxes.first();
    QCOMPARE(box.title, QStringLiteral("ui_tests"));
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.okButton);
    QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(box.face, tavrino::ui::japaneseFace());

    const QList<QLineEdit*> shown = {editNamed(*form_, "Edit3"), editNamed(*form_, "Edit4"),
                                     editNamed(*form_, "Edit10"), editNamed(*form_, "Edit15"),
                                     editNamed(*form_, "Edit7")};
    for (qsizetype i = 0; i < shown.size(); ++i)
        QCOMPARE(shown[i]->text(), outputs[i]);
    QCOMPARE(editNamed(*form_, "Edit6")->text(), sizeMessage);
    QCOMPARE(target->text(), keys.left(1)); // the input keeps what the user typed

    // The window goes on: the next change runs a normal pass.
    QVERIFY(form_->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Backspace);
    if (control == u"Edit1") {
        typeInto(editNamed(*form_, "Edit1"), "195");
        pick(listNamed(*form_, "ComboBox1"), "65");
        pick(listNamed(*form_, "ComboBox3"), "15");
    }
    QCOMPARE(editNamed(*form_, "Edit3")->text(), QStringLiteral("634.5"));
    QCOMPARE(editNamed(*form_, "Edit4")->text(), QStringLiteral("631.9"));
    QCOMPARE(editNamed(*form_, "Edit6")->text(), QStringLiteral("約 0.41%　小さいです"));
}

void WindowTest::anErrorBoxFitsTheScreenWhateverTheText_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("shown"); // the box's text, "" for the whole message
    QTest::newRow("short, as designed") << QStringLiteral("19x") << QString();
    QTest::newRow("ten thousand characters")
        << QString(10000, u'9')
        << QString(39, u'9') + QStringLiteral("…") + QString(27, u'9') +
               QStringLiteral("' は整数ではありません.\n（長いので途中を「…」で省きました。Ctrl+C "
                              "で全文をコピーできます）");
    QTest::newRow("a megabyte")
        << QString(1 << 20, u'9')
        << QString(39, u'9') + QStringLiteral("…") + QString(27, u'9') +
               QStringLiteral("' は整数ではありません.\n（長いので途中を「…」で省きました。Ctrl+C "
                              "で全文をコピーできます）");
}

// However long the quoted text, the box and its OK button stay on the screen, and Ctrl+C
// copies the whole message.
void WindowTest::anErrorBoxFitsTheScreenWhateverTheText() {
    QFETCH(QString, width);
    QFETCH(QString, shown);
    const QString whole = u'\'' + width + QStringLiteral("' は整数ではありません.");
    QRect box, room;
    boxes_ = std::make_unique<tavrino::testing::BoxWatcher>([&](QMessageBox& open) {
        box = open.frameGeometry();
        room = open.screen()->availableGeometry();
        QApplication::clipboard()->clear();
        QTest::keyClick(&open, Qt::Key_C, Qt::ControlModifier);
        open.button(QMessageBox::Ok)->click();
    });
    QApplication::clipboard()->setText(width);
    editNamed(*form_, "Edit1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editNamed(*form_, "Edit1"), Qt::Key_V, Qt::ControlModifier);
    const QList<tavrino::testing::ShownBox> boxes = boxes_->take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, shown.isEmpty() ? whole : u'\'' + shown);
    QVERIFY2(room.contains(box), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                .arg(box.width())
                                                .arg(box.height())
                                                .arg(room.width())
                                                .arg(room.height())));
    QCOMPARE(QApplication::clipboard()->text(), whole);
}

void WindowTest::everyUserChangeRunsOnePass() {
    typeInto(editNamed(*form_, "Edit2"), "205");
    PassCounter counter(*form_);

    typeInto(editNamed(*form_, "Edit1"), "195");
    QCOMPARE(counter.passes(), 3);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(editNamed(*form_, "Edit1"), Qt::Key_Backspace);
    QCOMPARE(counter.passes(), 6);
    QVERIFY(editNamed(*form_, "Edit3")->text().isEmpty());

    // One pass per step of a list; none where a step changes nothing.
    listNamed(*form_, "ComboBox1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(listNamed(*form_, "ComboBox1"), Qt::Key_Down);
    QTest::keyClick(listNamed(*form_, "ComboBox1"), Qt::Key_Down);
    QCOMPARE(listNamed(*form_, "ComboBox1")->currentText(), QStringLiteral("85"));
    QCOMPARE(counter.passes(), 8);
    QTest::keyClick(listNamed(*form_, "ComboBox1"), Qt::Key_End);
    QTest::keyClick(listNamed(*form_, "ComboBox1"), Qt::Key_Down);
    QCOMPARE(listNamed(*form_, "ComboBox1")->currentText(), QStringLiteral("100"));
    QCOMPARE(counter.passes(), 9);
    QTest::keyClick(listNamed(*form_, "ComboBox1"), Qt::Key_Home);
    QTest::keyClick(listNamed(*form_, "ComboBox1"), Qt::Key_Up);
    QCOMPARE(listNamed(*form_, "ComboBox1")->currentText(), QStringLiteral("30"));
    QCOMPARE(counter.passes(), 10);

    // An item picked with the mouse runs one pass; picking the selected item again none.
    for (const int row : {7, 7}) {
        QTest::mouseClick(listNamed(*form_, "ComboBox3"), Qt::LeftButton);
        QAbstractItemView* view = listNamed(*form_, "ComboBox3")->view();
        QTRY_VERIFY(view->isVisible());
        // The list ignores a release that comes right after the press which opened it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QRect item = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!view->isVisible());
    }
    QCOMPARE(listNamed(*form_, "ComboBox3")->currentText(), QStringLiteral("17"));
    QCOMPARE(counter.passes(), 11);

    // Outputs and the size message run none, whatever is typed there or written to them.
    typeInto(editNamed(*form_, "Edit6"), "abc");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    QCOMPARE(counter.passes(), 11);
}

void WindowTest::listTypeAheadSelectsWithinHalfASecond() {
    typeInto(editNamed(*form_, "Edit2"), "205");
    for (QComboBox* list : {listNamed(*form_, "ComboBox1"), listNamed(*form_, "ComboBox2")}) {
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Home);
    }
    PassCounter counter(*form_);

    // "8" then "2" in quick succession: "80", then "82", a pass after each change.
    typeInto(listNamed(*form_, "ComboBox1"), "8");
    QCOMPARE(listNamed(*form_, "ComboBox1")->currentText(), QStringLiteral("80"));
    QTest::keyClick(listNamed(*form_, "ComboBox1"), '2');
    QCOMPARE(listNamed(*form_, "ComboBox1")->currentText(), QStringLiteral("82"));
    QCOMPARE(counter.passes(), 2);

    // The same keys further apart: no item begins with "2", so the list keeps "80".
    typeInto(listNamed(*form_, "ComboBox2"), "8");
    QTest::qWait(QApplication::keyboardInputInterval() + 200);
    QTest::keyClick(listNamed(*form_, "ComboBox2"), '2');
    QCOMPARE(listNamed(*form_, "ComboBox2")->currentText(), QStringLiteral("80"));
    QCOMPARE(counter.passes(), 3);
}

void WindowTest::listTypeAheadSearchesFromTheTop_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("delays");      // ms before each key
    QTest::addColumn<QStringList>("selections"); // after each key
    QTest::addColumn<int>("passes");

    using Delays = QList<int>;
    QTest::newRow("8 at the start keeps 80") << "ComboBox1"
                                             << "8" << Delays{0} << QStringList{"80"} << 0;
    QTest::newRow("8, 2 quickly") << "ComboBox1"
                                  << "82" << Delays{0, 100} << QStringList{"80", "82"} << 1;
    QTest::newRow("8, 2 a second apart") << "ComboBox1"
                                         << "82" << Delays{0, 1000} << QStringList{"80", "80"} << 0;
    QTest::newRow("499 ms apart is quick")
        << "ComboBox1"
        << "82" << Delays{0, 499} << QStringList{"80", "82"} << 1;
    QTest::newRow("500 ms apart is not") << "ComboBox1"
                                         << "82" << Delays{0, 500} << QStringList{"80", "80"} << 0;
    QTest::newRow("6, 5") << "ComboBox1"
                          << "65" << Delays{0, 100} << QStringList{"60", "65"} << 2;
    QTest::newRow("1, 0, 0") << "ComboBox1"
                             << "100" << Delays{0, 100, 100} << QStringList{"100", "100", "100"}
                             << 1;
    QTest::newRow("no item begins with 2") << "ComboBox1"
                                           << "2" << Delays{0} << QStringList{"80"} << 0;
    QTest::newRow("wheel at 14, 1 goes to the top") << "ComboBox3"
                                                    << "1" << Delays{0} << QStringList{"10"} << 1;
    QTest::newRow("2, 2 quickly") << "ComboBox3"
                                  << "22" << Delays{0, 100} << QStringList{"20", "22"} << 2;
    QTest::newRow("2, 2 apart") << "ComboBox3"
                                << "22" << Delays{0, 700} << QStringList{"20", "20"} << 1;
    QTest::newRow("2, 5, 9 keeps 25")
        << "ComboBox3"
        << "259" << Delays{0, 100, 100} << QStringList{"20", "25", "25"} << 2;
    QTest::newRow("a pause starts afresh")
        << "ComboBox3"
        << "2317" << Delays{0, 100, 900, 100} << QStringList{"20", "23", "10", "17"} << 4;
}

void WindowTest::listTypeAheadSearchesFromTheTop() {
    QFETCH(QString, list);
    QFETCH(QString, keys);
    QFETCH(QList<int>, delays);
    QFETCH(QStringList, selections);
    QFETCH(int, passes);

    typeInto(editNamed(*form_, "Edit2"), "205");
    auto* target = form_->findChild<tavrino::ui::DropDownList*>(list);
    std::chrono::milliseconds now{100000};
    target->setClock([&now] { return now; });
    target->setFocus(Qt::TabFocusReason);
    PassCounter counter(*form_);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        now += std::chrono::milliseconds(delays[i]);
        QTest::keyClick(target, keys[i].toLatin1());
        QCOMPARE(target->currentText(), selections[i]);
    }
    QCOMPARE(counter.passes(), passes);
}

void WindowTest::droppedDownListsShowEightRowsOf16Pixels() {
    QComboBox* list = listNamed(*form_, "ComboBox3");
    list->setFocus(Qt::TabFocusReason);
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(view->visualRect(view->model()->index(row, 0)).height(), 16);
    QCOMPARE(view->viewport()->height(), 8 * 16);
    list->hidePopup();
}

void WindowTest::outputsShowTheStartOfTheirText_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("trip");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("text");

    // The comparison tyre is the larger one, so the actual distance grows a digit.
    QTest::newRow("actual distance") << '.' << "1000"
                                     << "Edit15"
                                     << "1004.1";
    QTest::newRow("wide trip meter") << '.' << "1234.5"
                                     << "Edit15"
                                     << "1239.6";
    // Where the separator is ",", the cut leaves the size message's texts whole.
    QTest::newRow("size message, comma") << ',' << "1000"
                                         << "Edit6" << u"約 0,41645085811615%　大きいです"_qs;
}

void WindowTest::outputsShowTheStartOfTheirText() {
    QFETCH(char, separator);
    QFETCH(QString, trip);
    QFETCH(QString, output);
    QFETCH(QString, text);

    tavrino::numtext::setDecimalSeparator(separator);
    enterTyres({"205", "55", "16"}, {"195", "65", "15"});
    // Every key writes the output again, over a text that may have been as wide.
    typeInto(editNamed(*form_, "Edit13"), trip);
    auto* edit = form_->findChild<QLineEdit*>(output);
    QCOMPARE(edit->text(), text);

    // Wider than the field, so only one end can show: the first character stands at the
    // start of the text area, no more than 3 pixels in (a 2-pixel border and a 1-pixel margin;
    // Qt's own margins would put it at 4).
    QVERIFY(edit->fontMetrics().horizontalAdvance(text) > edit->width() - 6);
    edit->grab(); // lays the text out as painting does
    QCOMPARE(edit->cursorPosition(), 0);
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int first = caret.left() + caret.width() / 2; // the caret stands mid-rectangle
    QVERIFY2(first >= 0 && first <= 3, qPrintable(QString::number(first)));
}

void WindowTest::inputsTakeTextsOfAnyLength() {
    // 40,000 zeros and then "175", pasted at once: the width 175 with the lists' start items.
    QApplication::clipboard()->setText(QString(40000, u'0') + QStringLiteral("175"));
    editNamed(*form_, "Edit1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editNamed(*form_, "Edit1"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editNamed(*form_, "Edit1")->text().size(), 40003);
    QCOMPARE(editNamed(*form_, "Edit3")->text(), QStringLiteral("635.6"));
    // Every input edit, also typed into at its end.
    for (QLineEdit* input : {editNamed(*form_, "Edit2"), editNamed(*form_, "Edit8"),
                             editNamed(*form_, "Edit13"), editNamed(*form_, "Edit5")}) {
        input->setFocus(Qt::TabFocusReason);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_1);
        QCOMPARE(input->text().size(), 40004);
    }
}

void WindowTest::aPasteIsOneUndoStep() {
    QLineEdit* edit = editNamed(*form_, "Edit8");
    QSignalSpy changed(edit, &QLineEdit::textChanged);
    const QString megabyte(1 << 20, u'0');
    QApplication::clipboard()->setText(megabyte);
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(edit, QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_3);
    QCOMPARE(edit->text(), QStringLiteral("12") + megabyte + QStringLiteral("3"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text().size(), megabyte.size() + 2);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QCOMPARE(edit->cursorPosition(), 2);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString());
    // Both redo keys of the desktop.
    QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(edit->text().size(), megabyte.size() + 2);
    QCOMPARE(changed.count(), 2 + 1 + 1 + 3 + 2);
}

void WindowTest::editMenusAreJapanese_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("typed");        // "195" typed and its last digit selected
    QTest::addColumn<QStringList>("items"); // enabled ones marked with "+"

    QTest::newRow("empty input") << "Edit1" << false
                                 << QStringList{
                                        "元に戻す(&U)", "やり直す(&R)",  "",     "切り取り(&T)",
                                        "コピー(&C)",   "+貼り付け(&P)", "削除", "",
                                        "すべてを選択"};
    QTest::newRow("typed and partly selected")
        << "Edit1" << true
        << QStringList{"+元に戻す(&U)", "やり直す(&R)", "", "+切り取り(&T)", "+コピー(&C)",
                       "+貼り付け(&P)", "+削除",        "", "+すべてを選択"};
    QTest::newRow("output") << "Edit3" << false << QStringList{"+コピー(&C)", "", "+すべてを選択"};
}

// Qt's own menu of an edit, in Qt's own Japanese whatever the locale.
void WindowTest::editMenusAreJapanese() {
    QFETCH(QString, edit);
    QFETCH(bool, typed);
    QFETCH(QStringList, items);

    auto* box = form_->findChild<QLineEdit*>(edit);
    const QSignalBlocker quiet(box);
    if (box->isReadOnly()) {
        box->setText(QStringLiteral("634.5"));
        box->setSelection(0, 1);
    }
    QApplication::clipboard()->setText(QStringLiteral("205"));
    box->setFocus(Qt::MouseFocusReason);
    if (typed) {
        QTest::keyClicks(box, QStringLiteral("195"));
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    }
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList shown;
    for (const QAction* action : menu->actions())
        shown << (action->isEnabled() && !action->isSeparator() ? u"+"_qs : QString()) +
                     action->text().section(u'\t', 0, 0);
    QCOMPARE(shown, items);
}

// Widths are whole millimetres, the readings and litres may have a fraction: an input method
// (mozc's kana mode) then types Latin digits, not full-width ones the reading rules refuse.
void WindowTest::numberInputsAskTheInputMethodForLatinDigits() {
    const QList<std::pair<QLineEdit*, Qt::InputMethodHints>> inputs = {
        {editNamed(*form_, "Edit1"), Qt::ImhDigitsOnly},
        {editNamed(*form_, "Edit2"), Qt::ImhDigitsOnly},
        {editNamed(*form_, "Edit8"), Qt::ImhFormattedNumbersOnly},
        {editNamed(*form_, "Edit13"), Qt::ImhFormattedNumbersOnly},
        {editNamed(*form_, "Edit5"), Qt::ImhFormattedNumbersOnly}};
    for (const auto& [edit, hints] : inputs) {
        edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->inputMethodQuery(Qt::ImHints).value<Qt::InputMethodHints>() & hints, hints);
    }
    // The separator of either kind is typed as it is.
    for (const QString& reading : {u"12.5"_qs, u"12,5"_qs}) {
        editNamed(*form_, "Edit5")->clear();
        QTest::keyClicks(editNamed(*form_, "Edit5"), reading);
        QCOMPARE(editNamed(*form_, "Edit5")->text(), reading);
    }
    // The size message takes what is typed there, as any text.
    QCOMPARE(editNamed(*form_, "Edit6")->inputMethodHints(), Qt::ImhNone);
}

void WindowTest::anOpenErrorBoxRefusesChangesByEveryRoute() {
    enterTyres({"195", "65", "15"}, {"205", "55", "16"});
    typeInto(editNamed(*form_, "Edit8"), "100");
    typeInto(editNamed(*form_, "Edit13"), "1000");
    PassCounter counter(*form_);

    QStringList during; // what the inputs held after each attempt
    boxes_ = std::make_unique<tavrino::testing::BoxWatcher>([&](QMessageBox& box) {
        const qsizetype passesBefore = counter.passes();
        // An assistive client writes an input's text by each of its routes.
        QAccessibleInterface* speed =
            QAccessible::queryAccessibleInterface(editNamed(*form_, "Edit8"));
        speed->setText(QAccessible::Value, QStringLiteral("120"));
        during << editNamed(*form_, "Edit8")->text();
        speed->editableTextInterface()->insertText(0, QStringLiteral("5"));
        during << editNamed(*form_, "Edit8")->text();
        speed->editableTextInterface()->replaceText(0, 3, QStringLiteral("abc"));
        during << editNamed(*form_, "Edit8")->text();
        speed->editableTextInterface()->deleteText(0, 1);
        during << editNamed(*form_, "Edit8")->text();
        // A list and a button, by any route.
        listNamed(*form_, "ComboBox2")->setCurrentIndex(0);
        during << listNamed(*form_, "ComboBox2")->currentText();
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form_->Button1);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(300); // the press clicks after a short animation
        during << QString::number(form_->Panel1->isVisible());
        during << QString::number(counter.passes() - passesBefore);
        box.button(QMessageBox::Ok)->click();
    });
    typeInto(editNamed(*form_, "Edit5"), "0");
    const QList<tavrino::testing::ShownBox> boxes = boxes_->take();
    QCOMPARE(boxes.size(), 1); // and no second box
    QCOMPARE(boxes.first().text, QStringLiteral("0 による浮動小数点数除算."));
    QCOMPARE(during, (QStringList{"100", "100", "100", "100", "55", "0", "0"}));
    // The window looked as always while the box was open, and goes on afterwards.
    QVERIFY(form_->isEnabled());
    QCOMPARE(editNamed(*form_, "Edit8")->text(), QStringLiteral("100"));
    QCOMPARE(editNamed(*form_, "Edit10")->text(), QStringLiteral("99.6"));
    QTRY_COMPARE(QApplication::focusWidget(), editNamed(*form_, "Edit5"));
    QTest::keyClick(editNamed(*form_, "Edit5"), Qt::Key_Backspace);
    QAccessible::queryAccessibleInterface(editNamed(*form_, "Edit8"))
        ->setText(QAccessible::Value, QStringLiteral("200"));
    QCOMPARE(editNamed(*form_, "Edit10")->text(), QStringLiteral("199.2"));
}

void WindowTest::aPassChangesEachOutputOnceWithItsFinalText() {
    const ScreenReaderListening listening;
    enterTyres({"195", "65", "15"}, {"205", "55", "16"});
    typeInto(editNamed(*form_, "Edit8"), "10");
    typeInto(editNamed(*form_, "Edit13"), "1000");

    // One key: the actual speed changes, nothing else does.
    const QList<QLineEdit*> outputs = {editNamed(*form_, "Edit3"),  editNamed(*form_, "Edit4"),
                                       editNamed(*form_, "Edit6"),  editNamed(*form_, "Edit10"),
                                       editNamed(*form_, "Edit15"), editNamed(*form_, "Edit7")};
    editNamed(*form_, "Edit8")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editNamed(*form_, "Edit8"), Qt::Key_End);
    accessibleEvents.clear();
    QTest::keyClick(editNamed(*form_, "Edit8"), Qt::Key_0);
    QCOMPARE(editNamed(*form_, "Edit10")->text(), QStringLiteral("99.6"));
    for (QLineEdit* output : outputs) {
        QStringList changes;
        for (const AccessibleEvent& event : accessibleEvents) {
            if (event.object == output && changesText(event.type))
                changes << event.text;
        }
        const QStringList expected =
            output == editNamed(*form_, "Edit10") ? QStringList{"99.6"} : QStringList{};
        QCOMPARE(changes, expected);
    }
    qInfo() << "events of one key:" << accessibleEvents.size();

    // The screen reader is told the size message and the new actual speed, once.
    auto* news = form_->findChild<QWidget*>(QStringLiteral("Announcement"));
    const auto told = [&] {
        return std::ranges::count_if(accessibleEvents, [&](const auto& event) {
            return event.object == news && event.type == QAccessible::ObjectShow;
        });
    };
    QCOMPARE(told(), 1);
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(news);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(notification->text(QAccessible::Name),
             u"約 0.41%　小さいです、実際の数値 時速(Km/h) 99.6"_qs);
    // The size message alone after a key that leaves the actual values as they were; nothing
    // after a key that would tell the same again.
    accessibleEvents.clear();
    QTest::keyClick(editNamed(*form_, "Edit8"), Qt::Key_Period);
    QCOMPARE(told(), 1);
    QCOMPARE(notification->text(QAccessible::Name), u"約 0.41%　小さいです"_qs);
    accessibleEvents.clear();
    QTest::keyClick(editNamed(*form_, "Edit8"), Qt::Key_0);
    QCOMPARE(told(), 0);
    QCOMPARE(news->size(), QSize(0, 0));
    QCOMPARE(form_->size(), QSize(361, 217));
}

void WindowTest::listChangesAreToldAsByQtsOwnTypeAhead_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("keys");  // key names, or the characters typed
    QTest::addColumn<QStringList>("items"); // selected after each key

    QTest::newRow("arrow keys") << "ComboBox1" << QStringList{"Down", "Down", "Up", "End", "Home"}
                                << QStringList{"82", "85", "82", "100", "30"};
    QTest::newRow("page keys") << "ComboBox3" << QStringList{"PgDown", "PgUp"}
                               << QStringList{"15", "14"};
    QTest::newRow("type-ahead") << "ComboBox1" << QStringList{"6", "5"} << QStringList{"60", "65"};
}

// Orca speaks a list's new item where its item view tells of it, as the view of Qt's own list
// does when its type-ahead moves; the list's rename alone it leaves unspoken. Every change of
// the window's lists, by any key, is told as that.
void WindowTest::listChangesAreToldAsByQtsOwnTypeAhead() {
    QFETCH(QString, list);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, items);

    const ScreenReaderListening listening;
    const auto toldOfItems = [](const QComboBox& told) {
        QStringList events;
        for (const AccessibleEvent& event : accessibleEvents) {
            if (event.object == told.view())
                events << QMetaEnum::fromType<QAccessible::Event>().valueToKey(event.type) +
                              (u' ' + event.text);
        }
        accessibleEvents.clear();
        return events;
    };

    auto* ours = form_->findChild<tavrino::ui::DropDownList*>(list);
    std::chrono::milliseconds now{100000};
    ours->setClock([&now] { return now; });
    QComboBox plain;
    for (int i = 0; i < ours->count(); ++i)
        plain.addItem(ours->itemText(i));
    plain.setCurrentIndex(ours->currentIndex());
    ours->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        accessibleEvents.clear();
        if (keys[i].size() == 1)
            QTest::keyClick(ours, keys[i].at(0).toLatin1());
        else
            QTest::keySequence(ours, QKeySequence(keys[i]));
        now += std::chrono::milliseconds(100);
        QCOMPARE(ours->currentText(), items[i]);
        const QStringList told = toldOfItems(*ours);
        // Qt's own list, its type-ahead going to the same item: one key typing the item's text,
        // a search afresh from its view standing at its item.
        plain.view()->keyboardSearch(QString());
        plain.view()->setCurrentIndex(plain.model()->index(plain.currentIndex(), 0));
        accessibleEvents.clear();
        QTest::sendKeyEvent(QTest::Click, &plain, Qt::Key_unknown, items[i], Qt::NoModifier);
        QCOMPARE(plain.currentText(), items[i]);
        QCOMPARE(told, toldOfItems(plain));
        QVERIFY(!told.isEmpty());
    }
}

void WindowTest::everyTextStandsOutInALightAndADarkPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QStringList>("standard");   // width, aspect ratio, wheel size
    QTest::addColumn<QStringList>("comparison"); // the same
    QTest::addColumn<double>("messageContrast"); // at least, for the size message

    // The design's red on the design's menu grey is kept as designed: 3.5:1.
    for (const bool dark : {false, true}) {
        const char* palette = dark ? "dark" : "light";
        QTest::addRow("%s, larger (blue)", palette)
            << dark << QStringList{"205", "55", "16"} << QStringList{"195", "65", "15"} << 4.5;
        QTest::addRow("%s, smaller (red)", palette)
            << dark << QStringList{"195", "65", "15"} << QStringList{"205", "55", "16"} << 3.4;
        QTest::addRow("%s, the same (black)", palette)
            << dark << QStringList{"195", "65", "15"} << QStringList{"195", "65", "15"} << 4.5;
    }
}

// Measured on the window's picture: each text against what it stands on, at least 4.5:1
// (WCAG 2.1's minimum for text). Where the design fixes a background (the outputs' grey) the
// text colour is fixed with it; where it takes the palette's, the text colour is the palette's.
void WindowTest::everyTextStandsOutInALightAndADarkPalette() {
    QFETCH(bool, dark);
    QFETCH(QStringList, standard);
    QFETCH(QStringList, comparison);
    QFETCH(double, messageContrast);

    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    if (dark) {
        QApplication::setPalette(darkPalette());
        form_ = std::make_unique<CalculatorWindow>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    enterTyres(standard, comparison);
    typeInto(editNamed(*form_, "Edit8"), "100");
    typeInto(editNamed(*form_, "Edit13"), "1000");
    typeInto(editNamed(*form_, "Edit5"), "40");
    editNamed(*form_, "Edit5")->clearFocus(); // no caret

    QStringList low;
    const auto measure = [&](const QImage& picture, QWidget* control, double least) {
        QRect part = control->rect();
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            part = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                 QStyle::SC_ComboBoxEditField, list);
        } else if (qobject_cast<QLabel*>(control) == nullptr) {
            part.adjust(3, 3, -3, -3); // inside the border
        }
        part.translate(control->mapTo(form_.get(), QPoint(0, 0)));
        const double ratio = textContrast(picture, part);
        if (ratio < least)
            low << QStringLiteral("%1 %2:1").arg(control->objectName()).arg(ratio, 0, 'f', 2);
        return ratio;
    };
    const QImage window = form_->grab().toImage();
    double least = 21;
    for (QWidget* control : form_->findChildren<QWidget*>()) {
        const auto* edit = qobject_cast<QLineEdit*>(control);
        if (control->parentWidget() != form_.get() || control->isHidden() ||
            (edit != nullptr && edit->text().isEmpty()) ||
            !(edit || qobject_cast<QLabel*>(control) || qobject_cast<QComboBox*>(control) ||
              qobject_cast<QPushButton*>(control)))
            continue;
        least =
            std::min(least, measure(window, control,
                                    control == editNamed(*form_, "Edit6") ? messageContrast : 4.5));
    }
    form_->showDisclaimer();
    const QImage panel = form_->grab().toImage();
    least = std::min(least, measure(panel, memoNamed(*form_, "Memo1")->viewport(), 4.5));
    least = std::min(least, measure(panel, form_->Button2, 4.5));
    qInfo() << "lowest contrast" << least << "; of the size message"
            << measure(window, editNamed(*form_, "Edit6"), 0);
    QVERIFY2(low.isEmpty(), qPrintable(low.join(u", ")));
}

void WindowTest::theAccessibleTreeShowsRolesNotDecoration() {
    QCOMPARE(QAccessible::queryAccessibleInterface(form_.get())->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(form_->Panel1)->role(), QAccessible::Pane);
    for (QWidget* bevel : form_->findChildren<tavrino::ui::Bevel*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bevel);
        QCOMPARE(accessible->role(), QAccessible::Separator);
        QVERIFY(accessible->text(QAccessible::Name).isEmpty());
        QVERIFY(accessible->text(QAccessible::Description).isEmpty());
    }
    QCOMPARE(form_->findChildren<tavrino::ui::Bevel*>().size(), 9);
}

void WindowTest::panelRefitsTheWindowAndKeepsValues() {
    typeInto(editNamed(*form_, "Edit1"), "195");
    const QString diameter = editNamed(*form_, "Edit3")->text();

    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY(form_->Panel1->isVisible());
    QCOMPARE(form_->Panel1->geometry(), QRect(0, 0, 369, 217));
    QCOMPARE(form_->size(), QSize(369, 217));
    QCOMPARE(form_->pos(), QPoint(206, 140));
    QCOMPARE(form_->childAt(180, 100), memoNamed(*form_, "Memo1")->viewport());
    // The focus stays on Button1 beneath the panel; Space there changes nothing.
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    QTest::keyClick(form_->Button1, Qt::Key_Space);
    QCOMPARE(form_->size(), QSize(369, 217));
    QTest::keyClick(form_->Button1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Button2);

    // Hiding the panel from its own button leaves no control with the focus.
    QTest::keyClick(form_->Button2, Qt::Key_Space);
    QVERIFY(form_->Panel1->isHidden());
    QCOMPARE(form_->size(), QSize(361, 217));
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QCOMPARE(editNamed(*form_, "Edit1")->text(), QStringLiteral("195"));
    QCOMPARE(editNamed(*form_, "Edit3")->text(), diameter);
    QTest::keyClick(form_.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), editNamed(*form_, "Edit1"));

    // Again by mouse, and Shift+Tab from the window goes to Button1.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    QCOMPARE(form_->size(), QSize(361, 217));
    QTest::keyClick(form_.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
}

void WindowTest::tabVisitsTheInputsInDesignedOrder() {
    const QList<QWidget*> order = {
        listNamed(*form_, "ComboBox1"), listNamed(*form_, "ComboBox3"), editNamed(*form_, "Edit2"),
        listNamed(*form_, "ComboBox2"), listNamed(*form_, "ComboBox4"), editNamed(*form_, "Edit8"),
        editNamed(*form_, "Edit13"),    editNamed(*form_, "Edit5"),     form_->Button1,
        editNamed(*form_, "Edit1")};
    QCOMPARE(QApplication::focusWidget(), editNamed(*form_, "Edit1"));
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // While the panel is shown, Button2 follows Button1.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTest::keyClick(form_->Button1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Button2);
    QTest::keyClick(form_->Button2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), editNamed(*form_, "Edit1"));
    // Entering an edit by the keyboard selects its text.
    typeInto(editNamed(*form_, "Edit8"), "120");
    QTest::keyClick(editNamed(*form_, "Edit8"), Qt::Key_Tab);
    QTest::keyClick(editNamed(*form_, "Edit13"), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(editNamed(*form_, "Edit8")->selectedText(), QStringLiteral("120"));
}

void WindowTest::disclaimerTextIsAsDesigned() {
    const QStringList lines = memoNamed(*form_, "Memo1")->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 14); // 13 lines, each followed by a line break
    QCOMPARE(lines.last(), QString());
    for (qsizetype i = 0; i < 13; ++i)
        QCOMPARE(lines[i], qText(tavrino::design::disclaimerLines[static_cast<std::size_t>(i)]));
    // The characters that are easy to get wrong, by code point.
    QCOMPARE(lines[0], QStringLiteral("-免責事項-"));
    QVERIFY(lines[6].contains(QChar(0xFF1F)));
    QCOMPARE(lines[8], QString(43, u'-'));
    QCOMPARE(lines[12], QString(43, u'-'));
    QCOMPARE(lines[9], u"作成者\u3000\u3000\u3000\uFF1A\u3000Morvane"_qs);
    QCOMPARE(lines[10], u"管理人\u3000\u3000\u3000\uFF1A\u3000Pendrik"_qs);
    QCOMPARE(lines[11], u"サイトURL\u3000\uFF1A\u3000https://tavrino.example/"_qs);
    QVERIFY(memoNamed(*form_, "Memo1")->isReadOnly());
    QCOMPARE(memoNamed(*form_, "Memo1")->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(memoNamed(*form_, "Memo1")->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(form_->Button2->text(), QStringLiteral("閉じる"));
}

void WindowTest::screenReadersGetCaptionsAndValues() {
    const QList<std::pair<QWidget*, QString>> names = {
        {editNamed(*form_, "Edit1"), u"標準タイヤ タイヤ幅"_qs},
        {editNamed(*form_, "Edit4"), u"比較タイヤ タイヤ外径"_qs},
        {editNamed(*form_, "Edit6"), u"比較タイヤは標準タイヤに比べ"_qs},
        {editNamed(*form_, "Edit10"), u"実際の数値 時速(Km/h)"_qs},
        {editNamed(*form_, "Edit5"), u"給油量 （リットル）"_qs},
        {form_->Button1, u"免責次項読んでね"_qs},
        {labelNamed(*form_, "Label3"), u"タイヤ幅"_qs},
    };
    for (const auto& [control, name] : names) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }
    // On Linux Qt reports a list's selected item as its name; the captions and the role
    // travel as its description.
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(listNamed(*form_, "ComboBox2"));
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("80"));
    QCOMPARE(list->text(QAccessible::Description),
             u"比較タイヤ 偏平率（%）：比較タイヤの偏平率をパーセントで選択"_qs);
    for (const auto& design : tavrino::design::mainWindowLayout()) {
        if (design.kind == tavrino::design::ControlKind::Bevel)
            continue; // decoration, without a name
        const QString name = qText(design.name);
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(form_->findChild<QWidget*>(name));
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(name));
        QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), qPrintable(name));
    }
    // The outputs read out what the pass wrote.
    typeInto(editNamed(*form_, "Edit1"), "195");
    pick(listNamed(*form_, "ComboBox1"), "65");
    pick(listNamed(*form_, "ComboBox3"), "15");
    QAccessibleInterface* diameter =
        QAccessible::queryAccessibleInterface(editNamed(*form_, "Edit3"));
    QCOMPARE(diameter->text(QAccessible::Value), QStringLiteral("634.5"));
    QVERIFY(diameter->state().readOnly);
}

void WindowTest::localeChangeRereadsTheDecimalSeparator() {
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C");
    tavrino::numtext::setDecimalSeparator(',');
    QEvent announcement(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &announcement);
    const char reread = tavrino::numtext::decimalSeparator();
    saved.isNull() ? qunsetenv("LC_ALL") : qputenv("LC_ALL", saved);
    QCOMPARE(reread, '.');
}

void WindowTest::titleComesFromTheExecutableName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("plain name") << "/usr/bin/tavrino"
                                << "tavrino";
    QTest::newRow("capitals after the first") << "/opt/TYRECALC.BIN"
                                              << "Tyrecalc";
    QTest::newRow("mixed case") << "MyCalc.exe"
                                << "Mycalc";
    QTest::newRow("cut at the first dot") << "/home/u/tyre.calc.new.exe"
                                          << "tyre";
    QTest::newRow("dots in the directory") << "/home/u/v1.2/Tavrino"
                                           << "Tavrino";
    QTest::newRow("starts with a dot") << "/tmp/.Hidden"
                                       << "";
    QTest::newRow("Japanese name") << "/opt/タイヤCALC"
                                   << "タイヤcalc";
    QTest::newRow("only letters are lowered") << "/opt/X-RAY_9"
                                              << "X-ray_9";
}

void WindowTest::titleComesFromTheExecutableName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(tavrino::ui::applicationTitle(path.toStdString())), title);
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
