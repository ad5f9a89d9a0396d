// The window's edits against Qt's own line edit: the same look pixel for pixel, the same answers
// to keys and the input method, and what a screen reader is told.

#include "design/layout.h"
#include "tests/support/box_watcher.h"
#include "ui/application.h"
#include "ui/calculator_window.h"
#include "ui/edit_box.h"
#include "ui/window_font.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <limits>
#include <memory>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using tavrino::ui::CalculatorWindow;
using tavrino::ui::EditBox;

namespace {

// A plain Qt line edit set up as the window's edits were before EditBox: its face, border,
// read-only state, colours and unlimited length, and the same size.
std::unique_ptr<QLineEdit> lineEditLike(const EditBox& edit) {
    auto line = std::make_unique<QLineEdit>();
    line->setFont(edit.font());
    line->setReadOnly(edit.isReadOnly());
    line->setFrame(edit.hasFrame());
    line->setMaxLength(std::numeric_limits<int>::max());
    line->setPalette(edit.palette());
    line->setFocusPolicy(edit.focusPolicy());
    line->resize(edit.size());
    return line;
}

// Every accessibility event, as a screen reader would receive it.
QStringList accessibleEvents;

void recordAccessibleEvent(QAccessibleEvent* event) {
    QString text;
    if (event->type() == QAccessible::TextInserted)
        text = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    else if (event->type() == QAccessible::TextRemoved)
        text = static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
    else if (event->type() == QAccessible::TextCaretMoved)
        text = QString::number(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
    else if (event->type() == QAccessible::TextSelectionChanged) {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        text =
            QStringLiteral("%1-%2").arg(selection->selectionStart()).arg(selection->selectionEnd());
    }
    accessibleEvents << QStringLiteral("%1 %2").arg(int(event->type()), 0, 16).arg(text);
}

void sendMouse(QWidget* edit, QEvent::Type type, int x, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = {}) {
    const QPointF at(x, edit->height() / 2);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, edit->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(edit, &event);
}

// Runs one step on an edit: "t:" types, "k:" presses a key sequence, "p:" sends preedit text
// from the input method, "c:" commits text, "x:" clears the preedit without a commit; at an x,
// "m:" clicks, "s:" clicks with Shift, "d:" double-clicks, "g:" drags from one x to another
// ("g:5-30"), "r:" drops text ("r:12:text").
template <typename Edit> void step(Edit* edit, const QString& action) {
    const QString argument = action.mid(2);
    const int x = argument.section(u'-', 0, 0).section(u':', 0, 0).toInt();
    switch (action.at(0).unicode()) {
    case 'm':
    case 's': {
        const Qt::KeyboardModifiers shift =
            action.at(0) == u's' ? Qt::ShiftModifier : Qt::NoModifier;
        sendMouse(edit, QEvent::MouseButtonPress, x, Qt::LeftButton, shift);
        sendMouse(edit, QEvent::MouseButtonRelease, x, Qt::NoButton, shift);
        break;
    }
    case 'd':
        sendMouse(edit, QEvent::MouseButtonPress, x, Qt::LeftButton);
        sendMouse(edit, QEvent::MouseButtonRelease, x, Qt::NoButton);
        sendMouse(edit, QEvent::MouseButtonDblClick, x, Qt::LeftButton);
        sendMouse(edit, QEvent::MouseButtonRelease, x, Qt::NoButton);
        break;
    case 'g': {
        const int to = argument.section(u'-', 1).toInt();
        sendMouse(edit, QEvent::MouseButtonPress, x, Qt::LeftButton);
        sendMouse(edit, QEvent::MouseMove, (x + to) / 2, Qt::LeftButton);
        sendMouse(edit, QEvent::MouseMove, to, Qt::LeftButton);
        sendMouse(edit, QEvent::MouseButtonRelease, to, Qt::NoButton);
        break;
    }
    case 'r': {
        QMimeData data;
        data.setText(argument.section(u':', 1));
        QDropEvent event(QPointF(x, edit->height() / 2), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &event);
        break;
    }
    case 't':
        QTest::keyClicks(edit, argument);
        break;
    case 'k':
        QTest::keySequence(edit, QKeySequence(argument));
        break;
    case 'p': {
        QInputMethodEvent event(
            argument, {{QInputMethodEvent::Cursor, static_cast<int>(argument.size()), 1, {}}});
        QApplication::sendEvent(edit, &event);
        break;
    }
    case 'c': {
        QInputMethodEvent event;
        event.setCommitString(argument);
        QApplication::sendEvent(edit, &event);
        break;
    }
    default: {
        QInputMethodEvent event;
        QApplication::sendEvent(edit, &event);
        break;
    }
    }
}

QString rectText(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// What an edit holds and shows after some steps, to compare.
template <typename Edit> QStringList stateOf(Edit* edit) {
    return {edit->text(),
            QString::number(edit->cursorPosition()),
            edit->selectedText(),
            QString::number(edit->selectionStart()),
            edit->inputMethodQuery(Qt::ImSurroundingText).toString(),
            QString::number(edit->inputMethodQuery(Qt::ImCursorPosition).toInt()),
            QString::number(edit->inputMethodQuery(Qt::ImAnchorPosition).toInt()),
            edit->inputMethodQuery(Qt::ImCurrentSelection).toString(),
            QString::number(edit->inputMethodQuery(Qt::ImEnabled).toBool()),
            QString::number(edit->inputMethodQuery(Qt::ImHints).toInt()),
            QString::number(edit->inputMethodQuery(Qt::ImReadOnly).toBool()),
            rectText(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect()),
            rectText(edit->inputMethodQuery(Qt::ImAnchorRectangle).toRect())};
}

} // namespace

class EditBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void looksAsQtsLineEdit_data();
    void looksAsQtsLineEdit();
    void answersKeysAsQtsLineEdit_data();
    void answersKeysAsQtsLineEdit();
    void aPasteIsOneUndoEntry();
    void theInputMethodGetsTheTextAroundTheCaret();
    void menuIsJapanese_data();
    void menuIsJapanese();
    void screenReadersAreToldAsByQtsLineEdit_data();
    void screenReadersAreToldAsByQtsLineEdit();

private:
    std::unique_ptr<CalculatorWindow> form_;
    std::unique_ptr<tavrino::testing::BoxWatcher> boxes_;
};

void EditBoxTest::initTestCase() {
    tavrino::ui::prepareApplication();
}

void EditBoxTest::init() {
    boxes_ = std::make_unique<tavrino::testing::BoxWatcher>();
    form_ = std::make_unique<CalculatorWindow>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void EditBoxTest::cleanup() {
    form_.reset();
    boxes_->take(); // errors of the texts typed are the window's business, not these tests'
    boxes_.reset();
}

void EditBoxTest::looksAsQtsLineEdit_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor"); // -1: where setText leaves it (the end)
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<bool>("focused");

    const QString wide = QStringLiteral("123456789012345");
    const QString long5000 = QString(5000, u'8') + QStringLiteral("175");
    QTest::newRow("input, fits") << "Edit1"
                                 << "195" << -1 << 0 << 0 << false;
    QTest::newRow("input, fits, focused") << "Edit1"
                                          << "195" << -1 << 0 << 0 << true;
    QTest::newRow("input, empty, focused") << "Edit1"
                                           << "" << -1 << 0 << 0 << true;
    QTest::newRow("input, empty") << "Edit1"
                                  << "" << -1 << 0 << 0 << false;
    QTest::newRow("input, long, caret at the end") << "Edit1" << wide << -1 << 0 << 0 << true;
    QTest::newRow("input, long, caret at the start") << "Edit1" << wide << 0 << 0 << 0 << true;
    QTest::newRow("input, 5000, caret at the end") << "Edit1" << long5000 << -1 << 0 << 0 << true;
    QTest::newRow("input, 5000, caret at the start") << "Edit1" << long5000 << 0 << 0 << 0 << true;
    QTest::newRow("input, selection") << "Edit1"
                                      << "195" << -1 << 1 << 2 << true;
    QTest::newRow("input, selection backwards") << "Edit8"
                                                << "1234" << -1 << 3 << -2 << true;
    QTest::newRow("input, Japanese") << "Edit13" << u"１２３あ"_qs << -1 << 0 << 0 << true;
    QTest::newRow("output, fits") << "Edit3"
                                  << "634.5" << 0 << 0 << 0 << false;
    QTest::newRow("output, long, focused") << "Edit15"
                                           << "1239.6123" << 0 << 0 << 0 << true;
    QTest::newRow("output, selection") << "Edit7"
                                       << "24.89" << -1 << 0 << 5 << true;
    QTest::newRow("borderless message")
        << "Edit6" << u"約 0.41%　小さいです"_qs << 0 << 0 << 0 << false;
    QTest::newRow("borderless message, long")
        << "Edit6" << u"約 0,41645085811615%　大きいです"_qs << -1 << 0 << 0 << true;
}

void EditBoxTest::looksAsQtsLineEdit() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(bool, focused);

    auto* box = form_->findChild<EditBox*>(edit);
    const std::unique_ptr<QLineEdit> line = lineEditLike(*box);
    const auto setUp = [&](auto* control) {
        control->window()->setFocus(Qt::OtherFocusReason);
        if (focused)
            control->setFocus(Qt::OtherFocusReason);
        control->setText(text);
        if (cursor >= 0)
            control->setCursorPosition(cursor);
        if (selectionLength != 0)
            control->setSelection(selectionStart, selectionLength);
        return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    {
        const QSignalBlocker quiet(box); // no pass
        const QImage ours = setUp(box);
        // Qt's edit is a window of its own: shown, it would take the focus.
        if (focused) {
            line->show();
            QVERIFY(QTest::qWaitForWindowActive(line.get()));
        }
        const QImage qts = setUp(line.get());
        if (ours != qts) {
            ours.save(QStringLiteral("edit_box_%1.png").arg(QTest::currentDataTag()));
            qts.save(QStringLiteral("line_edit_%1.png").arg(QTest::currentDataTag()));
        }
        QCOMPARE(ours, qts);
        QCOMPARE(box->inputMethodQuery(Qt::ImCursorRectangle),
                 line->inputMethodQuery(Qt::ImCursorRectangle));
    }
}

void EditBoxTest::answersKeysAsQtsLineEdit_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("steps");

    using Steps = QStringList;
    QTest::newRow("typing") << "Edit1" << Steps{"t:195"};
    QTest::newRow("backspace and delete")
        << "Edit1" << Steps{"t:12345", "k:Backspace", "k:Left", "k:Left", "k:Delete"};
    QTest::newRow("shift selections")
        << "Edit2" << Steps{"t:123.45", "k:Shift+Left", "k:Shift+Left", "t:9"};
    QTest::newRow("home, end, shift") << "Edit2" << Steps{"t:2055", "k:Home", "k:Shift+End"};
    QTest::newRow("arrow on a selection")
        << "Edit2" << Steps{"t:2055", "k:Shift+Home", "k:Right", "t:x"};
    QTest::newRow("ctrl word moves")
        << "Edit8" << Steps{"t:12.5 km/h 9", "k:Ctrl+Left", "k:Ctrl+Left", "k:Ctrl+Shift+Right"};
    QTest::newRow("ctrl backspace") << "Edit8" << Steps{"t:12 345", "k:Ctrl+Backspace"};
    QTest::newRow("ctrl delete") << "Edit8" << Steps{"t:12 345", "k:Home", "k:Ctrl+Delete", "t:7"};
    QTest::newRow("select all, type over") << "Edit13" << Steps{"t:1000", "k:Ctrl+A", "t:5"};
    QTest::newRow("undo typing") << "Edit13" << Steps{"t:100", "k:Left", "t:7", "k:Ctrl+Z"};
    QTest::newRow("undo twice, redo")
        << "Edit13" << Steps{"t:100", "k:Left", "t:7", "k:Ctrl+Z", "k:Ctrl+Z", "k:Ctrl+Shift+Z"};
    QTest::newRow("undo backspaces")
        << "Edit13" << Steps{"t:1234", "k:Backspace", "k:Backspace", "k:Ctrl+Z"};
    QTest::newRow("undo a typed-over selection")
        << "Edit5" << Steps{"t:40", "k:Ctrl+A", "t:12", "k:Ctrl+Z"};
    QTest::newRow("cut and paste")
        << "Edit5" << Steps{"t:123", "k:Shift+Left", "k:Ctrl+X", "k:Home", "k:Ctrl+V"};
    QTest::newRow("copy and paste over")
        << "Edit5" << Steps{"t:45", "k:Ctrl+A", "k:Ctrl+C", "k:End", "k:Ctrl+V", "k:Ctrl+Z"};
    QTest::newRow("surrogate pair")
        << "Edit1" << Steps{"t:a", u"c:𠀋"_qs, "t:b", "k:Left", "k:Backspace", "k:Delete"};
    QTest::newRow("preedit") << "Edit8" << Steps{"t:1", u"p:かな"_qs};
    QTest::newRow("preedit committed")
        << "Edit8" << Steps{"t:1", u"p:かな"_qs, u"c:仮名"_qs, "t:2"};
    QTest::newRow("preedit cancelled") << "Edit8" << Steps{"t:1", u"p:か"_qs, "x:"};
    QTest::newRow("commit over a selection")
        << "Edit8" << Steps{"t:123", "k:Shift+Left", u"c:四"_qs, "k:Ctrl+Z"};
    QTest::newRow("click") << "Edit8" << Steps{"t:12.5 km/h 9", "m:5", "t:0"};
    QTest::newRow("click, shift click") << "Edit8" << Steps{"t:12.5 km/h 9", "m:5", "s:25"};
    QTest::newRow("double click a word") << "Edit2" << Steps{"t:12 345", "k:Home", "d:30"};
    QTest::newRow("triple click") << "Edit2" << Steps{"t:12 345", "d:10", "m:10"};
    QTest::newRow("drag a selection") << "Edit13" << Steps{"t:123456", "k:Home", "g:4-30"};
    QTest::newRow("drop text") << "Edit13" << Steps{"t:1000", "r:12:55", "k:Ctrl+Z"};
    QTest::newRow("output, click and drag") << "Edit7" << Steps{"m:20", "g:40-10", "k:Ctrl+C"};
    QTest::newRow("read-only output keys")
        << "Edit3" << Steps{"t:12", "k:Ctrl+A", "k:Backspace", "k:Shift+Left", "k:Ctrl+V"};
}

void EditBoxTest::answersKeysAsQtsLineEdit() {
    QFETCH(QString, edit);
    QFETCH(QStringList, steps);

    auto* box = form_->findChild<EditBox*>(edit);
    const std::unique_ptr<QLineEdit> line = lineEditLike(*box);
    QApplication::clipboard()->setText(QStringLiteral("88"));
    const QSignalBlocker quiet(box); // no pass: only the edit is compared
    if (box->isReadOnly()) {
        box->setText(QStringLiteral("631.9"));
        line->setText(box->text());
    }
    box->setFocus(Qt::MouseFocusReason);
    QStringList ours, qts;
    for (const QString& action : steps) {
        step(box, action);
        ours << stateOf(box);
    }
    line->show();
    QVERIFY(QTest::qWaitForWindowActive(line.get()));
    line->setFocus(Qt::MouseFocusReason);
    for (const QString& action : steps) {
        step(line.get(), action);
        qts << stateOf(line.get());
    }
    QCOMPARE(ours, qts);
}

void EditBoxTest::aPasteIsOneUndoEntry() {
    EditBox* edit = form_->Edit8;
    QSignalSpy changed(edit, &EditBox::textChanged);
    QSignalSpy edited(edit, &EditBox::textEdited);
    const QString megabyte(1 << 20, u'0');
    QApplication::clipboard()->setText(megabyte);
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(edit, QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_3);
    QCOMPARE(edit->text(), QStringLiteral("12") + megabyte + QStringLiteral("3"));
    edit->grab(); // paints the tail: the caret at the right edge
    QVERIFY(edit->cursorRect().right() <= edit->width());
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text().size(), megabyte.size() + 2);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QCOMPARE(edit->cursorPosition(), 2);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString());
    QTest::keyClick(edit, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(edit->text().size(), megabyte.size() + 2);
    QCOMPARE(changed.count(), edited.count());
    QCOMPARE(changed.count(), 2 + 1 + 1 + 3 + 2);
}

// Qt's edit gives the input method its whole text at every step of the caret; a megabyte is
// given as the thousand characters on each side of the caret, positions counted within them.
void EditBoxTest::theInputMethodGetsTheTextAroundTheCaret() {
    EditBox* edit = form_->Edit13;
    const QSignalBlocker quiet(edit);
    edit->setText(QString(5000, u'1') + QStringLiteral("23") + QString(5000, u'4'));
    edit->setFocus(Qt::MouseFocusReason);
    edit->setSelection(4990, 12);
    const QString around = edit->inputMethodQuery(Qt::ImSurroundingText).toString();
    QCOMPARE(around, QString(998, u'1') + QStringLiteral("23") + QString(1000, u'4'));
    QCOMPARE(edit->inputMethodQuery(Qt::ImCursorPosition).toInt(), 1000);
    QCOMPARE(edit->inputMethodQuery(Qt::ImAnchorPosition).toInt(), 988);
    edit->setSelection(0, 5002); // the anchor beyond reach stands at the window's edge
    QCOMPARE(edit->inputMethodQuery(Qt::ImAnchorPosition).toInt(), 0);
    QCOMPARE(edit->inputMethodQuery(Qt::ImCursorPosition).toInt(), 1000);
    // A commit replaces the selection as anywhere else.
    QInputMethodEvent commit;
    commit.setCommitString(u"五"_qs);
    QApplication::sendEvent(edit, &commit);
    QCOMPARE(edit->text(), u"五"_qs + QString(5000, u'4'));
}

void EditBoxTest::menuIsJapanese_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("items"); // enabled ones marked with "+"

    QTest::newRow("empty input")
        << "Edit1" << QStringList{}
        << QStringList{"元に戻す(&U)",  "やり直し(&R)", "", "切り取り(&T)",  "コピー(&C)",
                       "+貼り付け(&P)", "削除(&D)",     "", "すべて選択(&A)"};
    QTest::newRow("typed and partly selected")
        << "Edit1" << QStringList{"t:195", "k:Shift+Left"}
        << QStringList{"+元に戻す(&U)", "やり直し(&R)", "", "+切り取り(&T)",  "+コピー(&C)",
                       "+貼り付け(&P)", "+削除(&D)",    "", "+すべて選択(&A)"};
    QTest::newRow("output, all selected")
        << "Edit3" << QStringList{"k:Ctrl+A"} << QStringList{"+コピー(&C)", "", "すべて選択(&A)"};
}

void EditBoxTest::menuIsJapanese() {
    QFETCH(QString, edit);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, items);

    auto* box = form_->findChild<EditBox*>(edit);
    const QSignalBlocker quiet(box);
    if (box->isReadOnly())
        box->setText(QStringLiteral("634.5"));
    QApplication::clipboard()->setText(QStringLiteral("205"));
    box->setFocus(Qt::MouseFocusReason);
    for (const QString& action : steps)
        step(box, action);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    auto* menu = box->findChild<QMenu*>(QStringLiteral("qt_edit_menu"));
    QVERIFY(menu != nullptr);
    QStringList shown;
    for (const QAction* action : menu->actions())
        shown << (action->isEnabled() && !action->isSeparator() ? u"+"_qs : QString()) +
                     action->text().section(u'\t', 0, 0);
    menu->close();
    QCOMPARE(shown, items);
}

void EditBoxTest::screenReadersAreToldAsByQtsLineEdit_data() {
    QTest::addColumn<QStringList>("steps");
    // Events that Qt's edit does not send: it tells nothing of an undo.
    QTest::addColumn<QStringList>("toldMore");
    QTest::newRow("typing and deleting")
        << QStringList{"t:195", "k:Backspace", "k:Home", "k:Delete"} << QStringList{};
    QTest::newRow("selecting and typing over")
        << QStringList{"t:205", "k:Shift+Left", "k:Shift+Left", "t:1"} << QStringList{};
    QTest::newRow("paste and undo")
        << QStringList{"t:1", "k:Ctrl+V", "k:Ctrl+Z"}
        << QStringList{QStringLiteral("%1 55").arg(int(QAccessible::TextRemoved), 0, 16)};
}

void EditBoxTest::screenReadersAreToldAsByQtsLineEdit() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, toldMore);

    EditBox* box = form_->Edit2;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->textInterface() != nullptr);
    QVERIFY(accessible->editableTextInterface() != nullptr);
    QVERIFY(accessible->state().focusable);
    QVERIFY(!accessible->state().readOnly);
    QVERIFY(QAccessible::queryAccessibleInterface(form_->Edit4)->state().readOnly);

    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    platform->setActive(true);
    const auto previous = QAccessible::installUpdateHandler(recordAccessibleEvent);
    const auto restore = qScopeGuard([&] {
        platform->setActive(false);
        QAccessible::installUpdateHandler(previous);
        accessibleEvents.clear();
    });
    QApplication::clipboard()->setText(QStringLiteral("55"));
    const QSignalBlocker quiet(box);
    const std::unique_ptr<QLineEdit> line = lineEditLike(*box);
    box->setFocus(Qt::MouseFocusReason);
    accessibleEvents.clear();
    for (const QString& action : steps)
        step(box, action);
    QStringList ours = accessibleEvents;
    for (const QString& more : toldMore)
        QVERIFY2(ours.removeOne(more), qPrintable(more));
    QCOMPARE(accessible->text(QAccessible::Value), box->text());
    QCOMPARE(accessible->textInterface()->cursorPosition(), box->cursorPosition());

    line->show();
    QVERIFY(QTest::qWaitForWindowActive(line.get()));
    line->setFocus(Qt::MouseFocusReason);
    accessibleEvents.clear();
    for (const QString& action : steps)
        step(line.get(), action);
    const QStringList qts = accessibleEvents;
    QCOMPARE(ours, qts);
}

QTEST_MAIN(EditBoxTest)
#include "edit_box_test.moc"
