#pragma once

#include "ui/window_field_set.h"

#include <QString>
#include <QWidget>

namespace tavrino::ui {

// Tells a screen reader what a pass found: the size message it wrote and every actual value
// whose text changed. A screen reader speaks a notification when it is shown, so the news is
// shown as one: a widget of no size that the window shows with the news as its name. The
// same news twice in a row is told once.
class ResultAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget& window);

    void announce(const WindowFieldSet& fields, const WindowFieldSet::Shown& shown);
};

} // namespace tavrino::ui
