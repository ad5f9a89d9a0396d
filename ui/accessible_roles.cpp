#include "ui/accessible_roles.h"

#include "ui/bevel.h"
#include "ui/calculator_window.h"
#include "ui/result_announcer.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace tavrino::ui {

namespace {

// A widget read by its designed role; Qt would call the window a client area (a filler on
// Linux) and the panel a border (a frame, as if it were a window of its own).
class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role, bool named)
        : QAccessibleWidget(widget, role), named_(named) {}

    QString text(QAccessible::Text kind) const override {
        return named_ ? QAccessibleWidget::text(kind) : QString();
    }

private:
    bool named_;
};

QAccessibleInterface* roleFor(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (className == QLatin1String(CalculatorWindow::staticMetaObject.className()))
        return new RoleAccessible(widget, QAccessible::Window, true);
    if (className == QLatin1String(Bevel::staticMetaObject.className()))
        return new RoleAccessible(widget, QAccessible::Separator, false);
    if (className == QLatin1String(ResultAnnouncer::staticMetaObject.className()))
        return new RoleAccessible(widget, QAccessible::Notification, true);
    if (className == u"QFrame" && widget->objectName() == u"Panel1")
        return new RoleAccessible(widget, QAccessible::Pane, true);
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    QAccessible::installFactory(roleFor);
}

} // namespace tavrino::ui
