#include "tests/support/box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <utility>

namespace tavrino::testing {

BoxWatcher::BoxWatcher(Close close) : close_(std::move(close)) {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] { closeOpenBox(); });
    timer_.start();
}

QList<ShownBox> BoxWatcher::take() {
    return std::exchange(shown_, {});
}

void BoxWatcher::closeOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr)
        return;
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    const auto* message = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    shown_.append({box->windowTitle(), box->text(), box->icon(), box->buttons().size(),
                   ok != nullptr, box->textFormat(),
                   message != nullptr ? QFontInfo(message->font()).family() : QString()});
    if (close_)
        close_(*box);
    else if (ok != nullptr)
        ok->click();
    else
        box->reject();
}

} // namespace tavrino::testing
