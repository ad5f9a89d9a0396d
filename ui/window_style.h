#pragma once

#include <QProxyStyle>

namespace tavrino::ui {

// The classic Windows look the window is laid out for, with a list arrow narrow enough that
// "100" fits beside it in a 49-pixel list at 16 pixels (the IPA face's digits are wider than
// the design face's), and edits whose text keeps as narrow a margin as the designed edits'.
class WindowStyle : public QProxyStyle {
public:
    WindowStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
};

} // namespace tavrino::ui
