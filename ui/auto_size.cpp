#include "ui/auto_size.h"

#include <QEvent>
#include <QRect>
#include <QScopedValueRollback>
#include <QWidget>
#include <optional>

namespace tavrino::ui {

AutoSize::AutoSize(QWidget& window) : QObject(&window), window_(window) {
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->installEventFilter(this);
    fit();
}

void AutoSize::fit() {
    // Moving the children below raises their move events; they must not refit half-way.
    if (fitting_)
        return;
    const QScopedValueRollback guard(fitting_, true);
    std::optional<QRect> box;
    const auto children = window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* child : children) {
        // Counts a child that is shown, or will be shown with the window.
        if (!child->isHidden())
            box = box ? box->united(child->geometry()) : child->geometry();
    }
    if (!box)
        return;
    if (box->topLeft() != QPoint(0, 0)) {
        for (QWidget* child : children)
            child->move(child->pos() - box->topLeft());
    }
    window_.setFixedSize(box->size());
}

bool AutoSize::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
        fit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tavrino::ui
