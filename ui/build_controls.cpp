#include "ui/build_controls.h"

#include "calc/list_items.h"
#include "design/disclaimer_text.h"
#include "design/layout.h"
#include "ui/bevel.h"
#include "ui/drop_down_list.h"
#include "ui/system_colours.h"
#include "ui/window_font.h"

#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace tavrino::ui {

namespace {

using design::ControlDesign;
using design::ControlKind;
using design::designOf;

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString accessibleNameOf(const ControlDesign& design) {
    return QString::fromStdString(design::spokenName(design));
}

QString accessibleDescriptionOf(const ControlDesign& design) {
    // Qt on Linux announces a list by its selected item, not by its name: the description
    // carries the captions as well.
    if (design.kind == ControlKind::List)
        return accessibleNameOf(design) + u'：' + qText(design.description);
    return qText(design.description);
}

void setBackground(QWidget& control, QPalette::ColorRole role, design::SystemColour colour) {
    QPalette palette = control.palette();
    palette.setColor(role, systemColour(colour));
    control.setPalette(palette);
}

// What an input asks of the input method: Latin digits, which the reading rules take, rather
// than the full-width ones a Japanese input method types in kana mode. A width is whole
// millimetres; the readings and litres may have a decimal separator.
Qt::InputMethodHints inputMethodHintsOf(const ControlDesign& design) {
    const std::optional<calc::Field> field = calc::fieldNamed(design.name);
    if (field == calc::Field::standardWidth || field == calc::Field::comparisonWidth)
        return Qt::ImhDigitsOnly;
    if (field && std::ranges::find(calc::inputFields, *field) != calc::inputFields.end())
        return Qt::ImhFormattedNumbersOnly;
    return Qt::ImhNone;
}

QWidget* makeEdit(const ControlDesign& design, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setFont(windowFont(design.fontPixels));
    edit->setReadOnly(design.readOnly);
    edit->setFrame(design.border);
    // Edits take texts of any length; Qt would stop at 32,767 characters.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setInputMethodHints(inputMethodHintsOf(design));
    QPalette palette = edit->palette();
    const TextColours colours = editColours(design.background);
    palette.setColor(QPalette::Base, colours.background);
    palette.setColor(QPalette::Text, colours.text);
    edit->setPalette(palette);
    return edit;
}

QWidget* makeList(const ControlDesign& design, QWidget* parent) {
    auto* list = new DropDownList(parent);
    list->setFont(windowFont(design.fontPixels));
    // Start selections are made here, before any handler is connected, so they run no pass.
    const calc::ItemList items = *calc::listOf(*calc::fieldNamed(design.name));
    for (std::string_view item : items.items)
        list->addItem(qText(item));
    list->setCurrentIndex(list->findText(qText(items.startItem)));
    setBackground(*list, QPalette::Base, design.background);
    setBackground(*list, QPalette::Button, design.background);
    return list;
}

QWidget* makeButton(const ControlDesign& design, QWidget* parent) {
    auto* button = new QPushButton(qText(design.caption), parent);
    // Outside a dialog Qt clicks a button on Space only; Enter on a focused button clicks it too.
    button->setAutoDefault(true);
    return button;
}

QWidget* makePanel(const ControlDesign& design, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    setBackground(*panel, QPalette::Window, design.background);
    panel->hide();
    return panel;
}

QWidget* makeMemo(const ControlDesign& design, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    QString text;
    for (std::string_view line : design::disclaimerLines)
        text += qText(line) + u'\n';
    memo->setPlainText(text);
    memo->setReadOnly(design.readOnly);
    // Selectable and copyable, and the caret can move along a long line to scroll it.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackground(*memo, QPalette::Base, design.background);
    return memo;
}

QWidget* makeControl(const ControlDesign& design, QWidget* parent) {
    switch (design.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(qText(design.caption), parent);
        label->setAutoFillBackground(true); // opaque on the window's colour
        return label;
    }
    case ControlKind::Bevel:
        return new Bevel(design.shape, parent);
    case ControlKind::Edit:
        return makeEdit(design, parent);
    case ControlKind::List:
        return makeList(design, parent);
    case ControlKind::Button:
        return makeButton(design, parent);
    case ControlKind::Panel:
        return makePanel(design, parent);
    case ControlKind::Memo:
        return makeMemo(design, parent);
    }
    return nullptr;
}

Qt::FocusPolicy focusPolicyOf(const ControlDesign& design) {
    if (design.kind == ControlKind::Label || design.kind == ControlKind::Bevel ||
        design.kind == ControlKind::Panel)
        return Qt::NoFocus;
    // The outputs and the memo are no tab stops, but a click focuses them for copying.
    return design.tabStop ? Qt::StrongFocus : Qt::ClickFocus;
}

void chainTabStops(const std::vector<std::pair<const ControlDesign*, QWidget*>>& made) {
    // Tab order within a container: the window's controls by their own order, the panel's
    // controls right after the panel.
    auto key = [](const ControlDesign& design) {
        if (design.parent.empty())
            return std::pair{design.tabOrder, -1};
        return std::pair{designOf(design.parent).tabOrder, design.tabOrder};
    };
    std::vector<std::pair<const ControlDesign*, QWidget*>> ordered;
    std::ranges::copy_if(made, std::back_inserter(ordered),
                         [](const auto& control) { return control.first->tabOrder >= 0; });
    std::ranges::sort(ordered, {}, [&](const auto& control) { return key(*control.first); });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1].second, ordered[i].second);
}

} // namespace

void buildControls(QWidget& window) {
    QHash<QString, QWidget*> byName;
    std::vector<std::pair<const ControlDesign*, QWidget*>> made;
    for (const ControlDesign& design : design::mainWindowLayout()) {
        QWidget* parent = design.parent.empty() ? &window : byName.value(qText(design.parent));
        QWidget* control = makeControl(design, parent);
        control->setObjectName(qText(design.name));
        control->setGeometry(design.left, design.top, design.width, design.height);
        if (design.kind == ControlKind::Label)
            control->adjustSize(); // a label takes the size of its caption as drawn
        control->setFocusPolicy(focusPolicyOf(design));
        control->setAccessibleName(accessibleNameOf(design));
        control->setAccessibleDescription(accessibleDescriptionOf(design));
        byName.insert(control->objectName(), control);
        made.emplace_back(&design, control);
    }
    chainTabStops(made);
}

} // namespace tavrino::ui
