#include "ui/error_display.h"

#include "numtext/errors.h"
#include "ui/window_font.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <optional>
#include <string>

namespace tavrino::ui {

namespace {

bool boxOpen = false;

// Characters kept from each end of a message too long for the screen: the start of the quoted
// text and its end with the words after it.
constexpr qsizetype keptAtEachEnd = 40;

// Whether the box shows this text whole and fits the screen it opens on. The box is laid out
// unseen, as it would be shown; since it may cut a text it cannot wrap rather than grow, the
// text's own height at the label's width is checked too. A text with more characters than the
// screen has room for, at the narrowest advance of the face, cannot fit and is not laid out.
bool fitsTheScreen(QMessageBox& box, const QString& text) {
    const QRect room = box.screen()->availableGeometry();
    const QFontMetrics metrics(box.font());
    const qsizetype roomForCharacters =
        qsizetype{room.width() / qMax(1, metrics.horizontalAdvance(u'\''))} *
        (room.height() / qMax(1, metrics.lineSpacing()));
    if (text.size() > roomForCharacters)
        return false;
    box.setText(text);
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show(); // the box takes its size when it is shown
    const QSize size = box.frameGeometry().size();
    const QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const int needed = metrics
                           .boundingRect(QRect(0, 0, label->width(), room.height()),
                                         Qt::TextWrapAnywhere | Qt::TextExpandTabs, text)
                           .height();
    box.hide();
    box.setAttribute(Qt::WA_DontShowOnScreen, false);
    return size.width() <= room.width() &&
           size.height() - label->height() + needed <= room.height();
}

// Ctrl+C in the box copies the whole message, also where the box shows it shortened.
class CopyWholeMessage : public QObject {
public:
    explicit CopyWholeMessage(QString whole) : whole_(std::move(whole)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        QApplication::clipboard()->setText(whole_);
        return true;
    }

private:
    QString whole_;
};

// The message with the middle of its text left out, marked by "…", and a line saying so.
QString shortened(const QString& whole) {
    if (whole.size() <= 2 * keptAtEachEnd + 1)
        return whole; // nothing to leave out
    qsizetype head = keptAtEachEnd, tail = keptAtEachEnd;
    // A character beyond the basic plane is two UTF-16 units: keep both or neither.
    if (whole.at(head).isLowSurrogate())
        ++head;
    if (whole.at(whole.size() - tail).isLowSurrogate())
        --tail;
    return whole.first(head) + u'…' + whole.last(tail) +
           QStringLiteral("\n（長いので途中を「…」で省きました。Ctrl+C で全文をコピーできます）");
}

// The message as the box shows it. Made while the error is caught, so that a message quoting a
// megabyte is held once, as the box's text, while the box is open.
QString boxText(std::string_view message) {
    return QString::fromStdString(numtext::displayText(message));
}

void showBox(const QString& whole) {
    // A dropped-down list holds the mouse; close it first, so that the box gets the input.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), QString(),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // the message quotes what the user typed
    box.setFont(windowFont(12));      // the window's Japanese face, not a Latin one
    // A message that fits is shown as it is. A longer one (a pasted megabyte) would open a box
    // taller than the screen, its OK button out of reach, and take seconds to lay out: its
    // middle is left out, and the whole message is copied by Ctrl+C.
    if (!fitsTheScreen(box, whole))
        box.setText(shortened(whole));
    CopyWholeMessage copy(whole);
    box.installEventFilter(&copy);
    boxOpen = true;
    box.exec();
    boxOpen = false;
    // Back to where the user was typing, so the window goes on as before.
    if (active != nullptr)
        active->activateWindow();
    if (focused != nullptr)
        focused->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace

void guarded(const std::function<void()>& action) {
    std::optional<QString> message;
    try {
        action();
    } catch (const numtext::Exception& error) {
        message = boxText(error.message());
    } catch (...) {
        // Nothing but the calculator's own errors is expected here; anything else is shown
        // as an error without a message rather than ending the program.
        message = QString();
    }
    // The box runs its own event loop, so it is shown outside the catch.
    if (message)
        showBox(*message);
}

void showError(std::string_view message) {
    showBox(boxText(message));
}

bool errorBoxOpen() {
    return boxOpen;
}

} // namespace tavrino::ui
