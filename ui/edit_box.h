#pragma once

#include "ui/edit_history.h"
#include "ui/visible_line.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QWidget>

class QStyleOptionFrame;

namespace tavrino::ui {

// The window's one-line edit. It looks and behaves as Qt's line edit (frame, text place,
// scrolling, caret, selection, keys, mouse, input method, clipboard, drops, undo), but lays out
// only the part of its text that can show and keeps one undo entry per edit operation, so a
// pasted megabyte costs a few times its size, not the toolkit's forty-odd, and a paint or a
// blink of the caret costs what a short text costs.
class EditBox : public QWidget {
    Q_OBJECT

public:
    explicit EditBox(QWidget* parent = nullptr);

    QString text() const { return text_; }
    // Replaces the text as a program does: no textEdited, no undo, the caret at the end.
    void setText(const QString& text);
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    bool hasFrame() const { return frame_; }
    void setFrame(bool frame);

    int cursorPosition() const { return static_cast<int>(cursor_); }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return cursor_ != anchor_; }
    QString selectedText() const;
    // -1 without a selection, as Qt's line edit.
    int selectionStart() const;
    int selectionEnd() const;
    // From `start`, `length` characters (negative: before it), the caret at the far end.
    void setSelection(int start, int length);
    void selectAll();
    void deselect();

    // Replaces the selection with `text`, as typed.
    void insert(const QString& text);
    bool isUndoAvailable() const { return !readOnly_ && history_.canUndo(); }
    bool isRedoAvailable() const { return !readOnly_ && history_.canRedo(); }
    void undo();
    void redo();
    void cut();
    void copy(QClipboard::Mode mode = QClipboard::Clipboard) const;
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);
    // Removes the selection.
    void deleteSelected();

    // Where the caret is drawn, in the edit's coordinates.
    QRect cursorRect() const;
    // A character's box where it shows, null where it is scrolled out of view; the text
    // position nearest to an x.
    QRect characterRect(int position) const;
    int offsetAt(int x) const { return static_cast<int>(positionAt(x)); }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // The input method asks this one where it gives a point (ImCursorPosition at a tap).
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query,
                                          const QVariant& argument) const;

signals:
    // Every change of the text; textEdited only for a change by the user.
    void textChanged(const QString& text);
    void textEdited(const QString& text);
    void cursorPositionChanged(int from, int to);
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using Kind = EditHistory::Kind;

    void initStyleOption(QStyleOptionFrame& option) const;
    // The text area: the style's contents rectangle.
    QRect contentsArea() const;
    int lineWidth() const;
    VisibleLine visibleLine(bool scroll) const;
    // The caret's rectangle at a position, `inPreedit` characters into the preedit text.
    QRect caretRect(qsizetype position, int inPreedit) const;
    // The text position nearest to an x in the edit's coordinates.
    qsizetype positionAt(int x) const;

    // Before a change at `from`: keeps the line where it stands.
    void keepPlace(qsizetype from);
    // Replaces [from, to) of the text with `inserted`, nothing else.
    void splice(qsizetype from, qsizetype to, const QString& inserted);
    // Replaces `removed` at `position` with `inserted`, and tells a screen reader.
    void applyChange(qsizetype position, const QString& removed, const QString& inserted);
    // Replaces [from, to) with `inserted`, recorded for undo, and puts the caret after it; signals
    // follow in finishChange.
    void replace(qsizetype from, qsizetype to, const QString& inserted, Kind kind);
    void replaceSelection(const QString& inserted, Kind kind);
    void finishChange(bool edited, bool selectionWas);
    void moveCursor(qsizetype position, bool mark);
    void emitCursorPositionChanged();
    void emitSelectionChanged();
    void commitPreedit();
    void clearPreedit();
    void backspace();
    void deleteForward();
    void selectWordAt(qsizetype position);
    void setCursorVisible(bool visible);
    void updateBlinking();
    bool processKey(QKeyEvent* event);

    QString text_;
    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0; // the selection's other end; the caret's place without one
    qsizetype lastCursor_ = 0;
    bool readOnly_ = false;
    bool frame_ = true;
    EditHistory history_;

    QString preedit_;
    int preeditCursor_ = 0;
    bool hideCursor_ = false;
    QList<QTextLayout::FormatRange> preeditFormats_;

    mutable ScrollPlace place_;
    mutable int vscroll_ = 0;
    int cursorWidth_ = 1;
    bool cursorVisible_ = false;
    bool blinkOn_ = true;
    QBasicTimer blink_;
    QBasicTimer tripleClick_;
    QPoint tripleClickAt_;
};

} // namespace tavrino::ui
