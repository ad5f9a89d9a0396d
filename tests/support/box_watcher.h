#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>

// Message boxes met by the window tests.
namespace tavrino::testing {

// What a message box showed before it was closed.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttonCount = 0;
    bool okButton = false;
    Qt::TextFormat format = Qt::AutoText;
    QString face; // of the message text
};

// Closes every message box that opens while it lives, and keeps what each showed. A box runs
// its own event loop inside the event that opened it; the watcher closes it from within that
// loop, so the action that opened it returns.
class BoxWatcher {
public:
    using Close = std::function<void(QMessageBox&)>;

    // By default a box is closed by its OK button, or rejected when it has none.
    explicit BoxWatcher(Close close = {});
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    // The boxes closed since the last call.
    QList<ShownBox> take();

private:
    void closeOpenBox();

    Close close_;
    QTimer timer_;
    QList<ShownBox> shown_;
};

} // namespace tavrino::testing
