#pragma once

#include "ui/window_field_set.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace tavrino::ui {

// Tells a screen reader what a pass found: the size message it wrote and every actual value
// whose text changed. Screen readers speak a change of the focused control's description, so
// the input being changed carries the news as its description until the focus leaves it; then
// it gets its own description back.
class ResultAnnouncer : public QObject {
public:
    explicit ResultAnnouncer(QWidget& window);

    void announce(const WindowFieldSet& fields, const WindowFieldSet::Shown& shown);

private:
    void restore();

    QWidget& window_;
    QPointer<QWidget> speaking_; // the control whose description carries the news
    QString ownDescription_;
};

} // namespace tavrino::ui
