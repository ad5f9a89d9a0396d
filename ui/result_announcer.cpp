#include "ui/result_announcer.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <array>

namespace tavrino::ui {

namespace {

using calc::Field;

constexpr std::array actualValues = {Field::Edit10, Field::Edit15, Field::Edit7};

} // namespace

ResultAnnouncer::ResultAnnouncer(QWidget& window) : QObject(&window), window_(window) {
    // Restored after the focus has moved on, so that a screen reader, which speaks the
    // description changes of the focused control only, does not read the restored one.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (old != nullptr && old == speaking_)
            QTimer::singleShot(0, this, &ResultAnnouncer::restore);
    });
}

void ResultAnnouncer::announce(const WindowFieldSet& fields, const WindowFieldSet::Shown& shown) {
    QWidget* focused = window_.focusWidget();
    const bool onInput = focused != nullptr && focused->hasFocus() &&
                         std::ranges::any_of(calc::inputFields, [&](Field input) {
                             return &fields.control(input) == focused;
                         });
    if (!onInput)
        return;
    QStringList news;
    if (shown.messageWritten)
        news << static_cast<QLineEdit&>(fields.control(Field::Edit6)).text();
    for (Field value : actualValues) {
        const auto& output = static_cast<QLineEdit&>(fields.control(value));
        const bool changed = std::ranges::find(shown.changed, value) != shown.changed.end();
        if (changed && !output.text().isEmpty())
            news << output.accessibleName() + u' ' + output.text();
    }
    if (news.isEmpty())
        return;
    if (speaking_ != focused) {
        restore();
        speaking_ = focused;
        ownDescription_ = focused->accessibleDescription();
    }
    const QString description = news.join(u'、');
    if (focused->accessibleDescription() != description)
        focused->setAccessibleDescription(description);
}

void ResultAnnouncer::restore() {
    if (speaking_ == nullptr || speaking_->hasFocus())
        return;
    speaking_->setAccessibleDescription(ownDescription_);
    speaking_ = nullptr;
}

} // namespace tavrino::ui
