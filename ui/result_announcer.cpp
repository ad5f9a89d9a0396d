#include "ui/result_announcer.h"

#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <array>

namespace tavrino::ui {

namespace {

using calc::Field;

constexpr std::array actualValues = {Field::Edit10, Field::Edit15, Field::Edit7};

} // namespace

ResultAnnouncer::ResultAnnouncer(QWidget& window) : QWidget(&window) {
    setObjectName(QStringLiteral("Announcement"));
    setGeometry(0, 0, 0, 0); // takes no room, so the window's fit stays as it is
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ResultAnnouncer::announce(const WindowFieldSet& fields, const WindowFieldSet::Shown& shown) {
    QStringList news;
    if (shown.messageWritten)
        news << static_cast<QLineEdit&>(fields.control(Field::Edit6)).text();
    for (Field value : actualValues) {
        const auto& output = static_cast<QLineEdit&>(fields.control(value));
        const bool changed = std::ranges::find(shown.changed, value) != shown.changed.end();
        if (changed && !output.text().isEmpty())
            news << output.accessibleName() + u' ' + output.text();
    }
    const QString told = news.join(u'、');
    if (told.isEmpty() || told == accessibleName())
        return;
    hide();
    setAccessibleName(told);
    show();
}

} // namespace tavrino::ui
