#include "ui/window_style.h"

#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace tavrino::ui {

namespace {

constexpr int listArrowWidth = 12;

} // namespace

WindowStyle::WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

QRect WindowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl part, const QWidget* widget) const {
    const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || list == nullptr || !list->frame ||
        (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return QProxyStyle::subControlRect(control, option, part, widget);
    // The frame is 2 pixels wide; the text keeps a 3-pixel margin from the list's edge.
    const QRect box = list->rect;
    const int arrowLeft = box.right() - 2 - listArrowWidth + 1;
    if (part == SC_ComboBoxArrow)
        return QRect(arrowLeft, box.top() + 2, listArrowWidth, box.height() - 4);
    return QRect(box.left() + 3, box.top() + 3, arrowLeft - box.left() - 3, box.height() - 6);
}

} // namespace tavrino::ui
