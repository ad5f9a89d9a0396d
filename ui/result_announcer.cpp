#include "ui/result_announcer.h"

namespace tavrino::ui {

ResultAnnouncer::ResultAnnouncer(QWidget& window) : QWidget(&window) {
    setObjectName(QStringLiteral("Announcement"));
    setGeometry(0, 0, 0, 0); // takes no room, so the window's fit stays as it is
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ResultAnnouncer::announce(const calc::HeldFieldSet::Shown& shown,
                               const calc::FieldSet& controls) {
    const std::string news = announcements_.after(shown, controls);
    if (news.empty())
        return;
    hide();
    setAccessibleName(QString::fromStdString(news));
    show();
}

} // namespace tavrino::ui
