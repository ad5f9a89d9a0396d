#include "ui/edit_box_accessible.h"

#include "ui/edit_box.h"

namespace tavrino::ui {

EditBoxAccessible::EditBoxAccessible(EditBox* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

EditBox& EditBoxAccessible::edit() const {
    return *static_cast<EditBox*>(widget());
}

QString EditBoxAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return edit().text();
    return QAccessibleWidget::text(kind);
}

void EditBoxAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    edit().setText(text);
}

QAccessible::State EditBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (edit().isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

void* EditBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void EditBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit().hasSelectedText())
        return;
    *startOffset = edit().selectionStart();
    *endOffset = edit().selectionEnd();
}

int EditBoxAccessible::selectionCount() const {
    return edit().hasSelectedText() ? 1 : 0;
}

void EditBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void EditBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        edit().deselect();
}

void EditBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        edit().setSelection(startOffset, endOffset - startOffset);
}

int EditBoxAccessible::cursorPosition() const {
    return edit().cursorPosition();
}

void EditBoxAccessible::setCursorPosition(int position) {
    edit().setCursorPosition(position);
}

QString EditBoxAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset)
        return {};
    return edit().text().mid(startOffset, endOffset - startOffset);
}

int EditBoxAccessible::characterCount() const {
    return static_cast<int>(edit().text().size());
}

QRect EditBoxAccessible::characterRect(int offset) const {
    const QRect local = edit().characterRect(offset);
    return local.isNull() ? local : local.translated(edit().mapToGlobal(QPoint(0, 0)));
}

int EditBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = edit().mapFromGlobal(point);
    return edit().rect().contains(local) ? edit().offsetAt(local.x()) : -1;
}

void EditBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    edit().setCursorPosition(endIndex);
    edit().setCursorPosition(startIndex);
}

QString EditBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

void EditBoxAccessible::deleteText(int startOffset, int endOffset) {
    edit().setText(edit().text().remove(startOffset, endOffset - startOffset));
}

void EditBoxAccessible::insertText(int offset, const QString& text) {
    edit().setText(edit().text().insert(offset, text));
}

void EditBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    edit().setText(edit().text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace tavrino::ui
