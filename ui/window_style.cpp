#include "ui/window_style.h"

#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace tavrino::ui {

namespace {

constexpr int listArrowWidth = 12;

// Between a bordered edit's sunken border and its text: the 1 pixel left here and the 2 that
// the edit itself adds. More would cut off digits that fit in the designed edits.
constexpr int editTextInset = 1;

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

QRect WindowStyle::subElementRect(SubElement element, const QStyleOption* option,
                                  const QWidget* widget) const {
    const QRect contents = QProxyStyle::subElementRect(element, option, widget);
    const auto* edit = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != SE_LineEditContents || edit == nullptr || edit->lineWidth <= 0)
        return contents;
    // Qt keeps its own 2 pixels inside the contents; the border is the frame's line width.
    const int inset = edit->lineWidth + editTextInset - 2;
    return option->rect.adjusted(inset, contents.top() - option->rect.top(), -inset,
                                 contents.bottom() - option->rect.bottom());
}

} // namespace tavrino::ui
