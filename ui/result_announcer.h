#pragma once

#include "calc/held_field_set.h"
#include "design/announcement.h"

#include <QWidget>

namespace tavrino::ui {

// Tells a screen reader what a pass found (design::Announcements has what). A screen reader
// speaks a notification when it is shown, so the news is shown as one: a widget of no size
// that the window shows with the news as its name.
class ResultAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget& window);

    void announce(const calc::HeldFieldSet::Shown& shown, const calc::FieldSet& controls);

private:
    design::Announcements announcements_;
};

} // namespace tavrino::ui
