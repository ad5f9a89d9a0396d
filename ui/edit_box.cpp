#include "ui/edit_box.h"

#include "ui/caret_steps.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextCharFormat>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tavrino::ui {

namespace {

// The margins Qt's line edit keeps inside the style's contents rectangle.
constexpr int horizontalMargin = 2;

// Characters on each side of the caret that the input method is given as its surroundings.
constexpr qsizetype surroundingReach = 1000;

// Whether the keyboard scheme is an X11 one (or macOS's), where an arrow key ends a selection
// at its end instead of stepping from the caret. Those schemes, and only those, bind a key to
// deleting the rest of the line.
bool arrowsEndSelection() {
    return !QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty();
}

// A key that types a character, as Qt's line edit takes it.
bool typesText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (first.category() == QChar::Other_Format)
        return true;
    if (event.modifiers() == Qt::ControlModifier ||
        event.modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

QString withShortcut(const QString& label, QKeySequence::StandardKey key) {
    const QKeySequence sequence(key);
    if (sequence.isEmpty() ||
        QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) ||
        !QGuiApplication::styleHints()->showShortcutsInContextMenus())
        return label;
    return label + u'\t' + sequence.toString(QKeySequence::NativeText);
}

} // namespace

EditBox::EditBox(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setAttribute(Qt::WA_KeyCompression);
    setMouseTracking(true);
    setAcceptDrops(true);
}

void EditBox::initStyleOption(QStyleOptionFrame& option) const {
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth =
        frame_ ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (readOnly_)
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
}

QRect EditBox::contentsArea() const {
    QStyleOptionFrame option;
    initStyleOption(option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

int EditBox::lineWidth() const {
    return contentsArea().width() - 2 * horizontalMargin;
}

VisibleLine EditBox::visibleLine(bool scroll) const {
    return VisibleLine({text_, cursor_, preedit_, preeditFormats_}, font(), place_, lineWidth(),
                       scroll);
}

qsizetype EditBox::positionAt(int x) const {
    const VisibleLine line = visibleLine(false);
    const int lineX = x - (contentsArea().x() + horizontalMargin) + line.scroll();
    return line.fromLayout(line.line().xToCursor(lineX));
}

// Text and selection

void EditBox::setText(const QString& text) {
    const QString old = text_;
    // The text being composed is dropped with the text it belonged to.
    if (!preedit_.isEmpty()) {
        if (hasFocus())
            QGuiApplication::inputMethod()->reset();
        clearPreedit();
    }
    const bool selectionWas = hasSelectedText();
    text_ = text;
    cursor_ = anchor_ = text_.size();
    history_.clear();
    place_ = {0, 0};
    if (old == text_) {
        finishChange(false, selectionWas);
        return;
    }
    if (old.isEmpty()) {
        QAccessibleTextInsertEvent event(this, 0, text_);
        event.setCursorPosition(static_cast<int>(cursor_));
        QAccessible::updateAccessibility(&event);
    } else if (text_.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, 0, old);
        event.setCursorPosition(static_cast<int>(cursor_));
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, 0, old, text_);
        event.setCursorPosition(static_cast<int>(cursor_));
        QAccessible::updateAccessibility(&event);
    }
    emit textChanged(text_);
    finishChange(false, selectionWas);
}

void EditBox::setReadOnly(bool readOnly) {
    if (readOnly_ == readOnly)
        return;
    readOnly_ = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    updateBlinking();
    update();
    QAccessible::State changed;
    changed.readOnly = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void EditBox::setFrame(bool frame) {
    frame_ = frame;
    update();
}

void EditBox::setCursorPosition(int position) {
    if (position <= text_.size())
        moveCursor(std::max(0, position), false);
}

QString EditBox::selectedText() const {
    const qsizetype from = std::min(cursor_, anchor_);
    return text_.mid(from, std::max(cursor_, anchor_) - from);
}

int EditBox::selectionStart() const {
    return hasSelectedText() ? static_cast<int>(std::min(cursor_, anchor_)) : -1;
}

int EditBox::selectionEnd() const {
    return hasSelectedText() ? static_cast<int>(std::max(cursor_, anchor_)) : -1;
}

void EditBox::setSelection(int start, int length) {
    commitPreedit();
    if (start < 0 || start > text_.size())
        return;
    const bool selectionWas = hasSelectedText();
    if (length > 0) {
        anchor_ = start;
        cursor_ = std::min<qsizetype>(qsizetype{start} + length, text_.size());
    } else if (length < 0) {
        anchor_ = start;
        cursor_ = std::max<qsizetype>(qsizetype{start} + length, 0);
    } else {
        cursor_ = anchor_ = start;
        if (!selectionWas) {
            emitCursorPositionChanged();
            return;
        }
    }
    emitSelectionChanged();
    emitCursorPositionChanged();
}

void EditBox::selectAll() {
    cursor_ = anchor_ = 0;
    moveCursor(text_.size(), true);
}

void EditBox::deselect() {
    const bool selectionWas = hasSelectedText();
    anchor_ = cursor_;
    finishChange(false, selectionWas);
}

// Editing

void EditBox::keepPlace(qsizetype from) {
    // The scroll place moves to where the change begins, which stays where it stood.
    if (place_.character <= from)
        return;
    const QString before = text_.mid(from, place_.character - from);
    const bool near = before.size() <= 2 * sliceMargin(lineWidth());
    place_ = near ? ScrollPlace{from, place_.x - fontMetrics().horizontalAdvance(before)}
                  : ScrollPlace{-1, 0};
}

void EditBox::splice(qsizetype from, qsizetype to, const QString& inserted) {
    const qsizetype size = text_.size() - (to - from) + inserted.size();
    if (text_.isDetached() && text_.capacity() >= size) {
        text_.replace(from, to - from, inserted);
        return;
    }
    // Built at its size: Qt would double the room of a text it grows, a megabyte's worth.
    QString spliced;
    spliced.reserve(size);
    spliced.append(QStringView(text_).first(from))
        .append(inserted)
        .append(QStringView(text_).sliced(to));
    text_ = std::move(spliced);
}

void EditBox::applyChange(qsizetype position, const QString& removed, const QString& inserted) {
    // A screen reader hears what went, then what came.
    if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, static_cast<int>(position), removed);
        QAccessible::updateAccessibility(&event);
    }
    if (!inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(this, static_cast<int>(position), inserted);
        QAccessible::updateAccessibility(&event);
    }
    keepPlace(position);
    splice(position, position + removed.size(), inserted);
}

void EditBox::replace(qsizetype from, qsizetype to, const QString& inserted, Kind kind) {
    const EditHistory::Change change{from, text_.mid(from, to - from), inserted};
    history_.record(change, kind, {cursor_, anchor_}, hasSelectedText());
    applyChange(from, change.removed, inserted);
    cursor_ = anchor_ = from + inserted.size();
}

void EditBox::replaceSelection(const QString& inserted, Kind kind) {
    const bool selectionWas = hasSelectedText();
    if (!selectionWas && inserted.isEmpty())
        return;
    replace(std::min(cursor_, anchor_), std::max(cursor_, anchor_), inserted, kind);
    finishChange(true, selectionWas);
}

void EditBox::finishChange(bool edited, bool selectionWas) {
    if (edited) {
        emit textEdited(text_);
        emit textChanged(text_);
    }
    if (selectionWas || hasSelectedText())
        emitSelectionChanged();
    if (cursor_ == lastCursor_)
        updateMicroFocus();
    emitCursorPositionChanged();
    update();
}

void EditBox::insert(const QString& text) {
    replaceSelection(text, Kind::Typing);
}

void EditBox::deleteSelected() {
    if (!hasSelectedText())
        return;
    QGuiApplication::inputMethod()->reset();
    replaceSelection({}, Kind::Other);
    history_.separate();
}

void EditBox::backspace() {
    if (hasSelectedText()) {
        replaceSelection({}, Kind::Backspace);
    } else if (cursor_ > 0) {
        // One character, both halves of one beyond the basic plane.
        qsizetype from = cursor_ - 1;
        if (from > 0 && text_.at(from).isLowSurrogate() && text_.at(from - 1).isHighSurrogate())
            --from;
        replace(from, cursor_, {}, Kind::Backspace);
        finishChange(true, false);
    }
}

void EditBox::deleteForward() {
    if (hasSelectedText()) {
        replaceSelection({}, Kind::Delete);
    } else if (cursor_ < text_.size()) {
        replace(cursor_, nextCharacter(text_, cursor_), {}, Kind::Delete);
        finishChange(true, false);
    }
}

void EditBox::undo() {
    if (!isUndoAvailable())
        return;
    const bool selectionWas = hasSelectedText();
    const EditHistory::Undo step = history_.takeUndo();
    for (const EditHistory::Change& change : step.changes)
        applyChange(change.position, change.inserted, change.removed);
    cursor_ = step.caret.cursor;
    anchor_ = step.caret.anchor;
    finishChange(true, selectionWas);
}

void EditBox::redo() {
    if (!isRedoAvailable())
        return;
    const bool selectionWas = hasSelectedText();
    for (const EditHistory::Change& change : history_.takeRedo()) {
        applyChange(change.position, change.removed, change.inserted);
        cursor_ = anchor_ = change.position + change.inserted.size();
    }
    finishChange(true, selectionWas);
}

void EditBox::copy(QClipboard::Mode mode) const {
    const QString selected = selectedText();
    if (!selected.isEmpty())
        QGuiApplication::clipboard()->setText(selected, mode);
}

void EditBox::cut() {
    if (readOnly_ || !hasSelectedText())
        return;
    copy();
    deleteForward();
}

void EditBox::paste(QClipboard::Mode mode) {
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (clip.isEmpty() && !hasSelectedText())
        return;
    // A paste is one undo entry of its own.
    history_.separate();
    replaceSelection(clip, Kind::Other);
    history_.separate();
}

// Caret

void EditBox::moveCursor(qsizetype position, bool mark) {
    commitPreedit();
    if (position != cursor_)
        history_.separate();
    const bool selectionWas = hasSelectedText();
    if (!mark)
        anchor_ = position;
    cursor_ = position;
    if (mark || selectionWas)
        emitSelectionChanged();
    emitCursorPositionChanged();
    update();
}

void EditBox::emitCursorPositionChanged() {
    if (cursor_ == lastCursor_)
        return;
    const qsizetype old = lastCursor_;
    lastCursor_ = cursor_;
    emit cursorPositionChanged(static_cast<int>(old), static_cast<int>(cursor_));
    update();
    updateMicroFocus();
    // With a selection, the selection's event carries the caret.
    if (!hasSelectedText()) {
        QAccessibleTextCursorEvent event(this, static_cast<int>(cursor_));
        QAccessible::updateAccessibility(&event);
    }
}

void EditBox::emitSelectionChanged() {
    if (preedit_.isEmpty()) {
        QStyleOptionFrame option;
        initStyleOption(option);
        setCursorVisible(
            hasSelectedText()
                ? style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this)
                : hasFocus());
    }
    emit selectionChanged();
    update();
    updateMicroFocus();
    QAccessibleTextSelectionEvent event(this, selectionStart(), selectionEnd());
    event.setCursorPosition(static_cast<int>(cursor_));
    QAccessible::updateAccessibility(&event);
}

void EditBox::selectWordAt(qsizetype position) {
    const qsizetype next = std::min(position + 1, text_.size());
    const qsizetype start = previousWord(text_, next);
    moveCursor(start, false);
    qsizetype end = nextWord(text_, start);
    while (end > position && text_.at(end - 1).isSpace())
        --end;
    moveCursor(end, true);
}

void EditBox::setCursorVisible(bool visible) {
    if (cursorVisible_ == visible)
        return;
    cursorVisible_ = visible;
    update(cursorRect());
}

void EditBox::updateBlinking() {
    blink_.stop();
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && !readOnly_ && flashTime >= 2)
        blink_.start(flashTime / 2, this);
    blinkOn_ = true;
    // A hidden edit (one being built) has nothing to repaint, and finding the caret lays out.
    if (isVisible())
        update(cursorRect());
}

QRect EditBox::cursorRect() const {
    return caretRect(cursor_, preeditCursor_);
}

QRect EditBox::caretRect(qsizetype position, int inPreedit) const {
    VisibleLine line = visibleLine(false);
    const QTextLine shown = line.line();
    const int x = qRound(shown.cursorToX(line.toLayout(position) + inPreedit));
    const QRect caret(x - 5, 0, cursorWidth_ + 9, qRound(shown.height()) + 1);
    return caret.translated(contentsArea().x() - line.scroll() + horizontalMargin, vscroll_);
}

QRect EditBox::characterRect(int position) const {
    VisibleLine line = visibleLine(false);
    if (position < line.start() || position >= line.end())
        return {};
    const QTextLine shown = line.line();
    const int left = qRound(shown.cursorToX(line.toLayout(position)));
    const int right = qRound(shown.cursorToX(line.toLayout(position + 1)));
    const int x = contentsArea().x() + horizontalMargin - line.scroll();
    const QRect box(x + left, vscroll_, right - left, qRound(shown.height()));
    return rect().intersects(box) ? box : QRect();
}

// Input method

void EditBox::commitPreedit() {
    if (preedit_.isEmpty())
        return;
    QGuiApplication::inputMethod()->commit();
    clearPreedit();
}

void EditBox::clearPreedit() {
    if (preedit_.isEmpty())
        return;
    preedit_.clear();
    preeditCursor_ = 0;
    preeditFormats_.clear();
    update();
}

void EditBox::inputMethodEvent(QInputMethodEvent* event) {
    if (readOnly_) {
        event->ignore();
        return;
    }
    const bool input = !event->commitString().isEmpty() || event->preeditString() != preedit_ ||
                       event->replacementLength() > 0;
    const bool selectionWas = hasSelectedText();
    bool edited = false;
    if (input && hasSelectedText()) {
        replace(std::min(cursor_, anchor_), std::max(cursor_, anchor_), {}, Kind::Typing);
        edited = true;
    }
    // The commit string replaces the given characters around the caret.
    const qsizetype from =
        std::clamp<qsizetype>(cursor_ + event->replacementStart(), 0, text_.size());
    const qsizetype to = std::min(from + event->replacementLength(), text_.size());
    qsizetype caret = cursor_;
    if (event->replacementStart() <= 0)
        caret += event->commitString().size() -
                 std::min<qsizetype>(-event->replacementStart(), event->replacementLength());
    if (to > from || !event->commitString().isEmpty()) {
        replace(from, to, event->commitString(), Kind::Typing);
        edited = true;
    }
    if (event->commitString().isEmpty())
        cursor_ = anchor_ = std::clamp<qsizetype>(caret, 0, text_.size());
    bool selection = false;
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type != QInputMethodEvent::Selection)
            continue;
        cursor_ = std::clamp<qsizetype>(attribute.start + attribute.length, 0, text_.size());
        anchor_ = attribute.length != 0 ? std::clamp<qsizetype>(attribute.start, 0, text_.size())
                                        : cursor_;
        selection = true;
    }
    preedit_ = event->preeditString();
    preeditCursor_ = static_cast<int>(preedit_.size());
    hideCursor_ = false;
    preeditFormats_.clear();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = attribute.start;
            hideCursor_ = attribute.length == 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format =
                qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid())
                preeditFormats_.append({attribute.start, attribute.length, format});
        }
    }
    if (edited || selection || selectionWas) {
        finishChange(edited, selectionWas || selection);
    } else {
        updateMicroFocus();
        update();
    }
}

QVariant EditBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    return inputMethodQuery(query, {});
}

QVariant EditBox::inputMethodQuery(Qt::InputMethodQuery query, const QVariant& argument) const {
    // The input method reads the text around the caret, not a megabyte whole.
    const qsizetype around = std::max<qsizetype>(0, cursor_ - surroundingReach);
    const auto inSurrounding = [&](qsizetype position) {
        return static_cast<int>(std::clamp(position, around, cursor_ + surroundingReach) - around);
    };
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImReadOnly:
        return readOnly_;
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle:
        return hasSelectedText() ? caretRect(anchor_, 0) : cursorRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition: {
        const QPointF at = argument.toPointF();
        return at.isNull() ? inSurrounding(cursor_) : inSurrounding(positionAt(qRound(at.x())));
    }
    case Qt::ImSurroundingText:
        return text_.mid(around, 2 * surroundingReach);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImMaximumTextLength:
        return std::numeric_limits<int>::max();
    case Qt::ImAnchorPosition:
        return inSurrounding(anchor_);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// Painting

void EditBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(area);

    VisibleLine line = visibleLine(true);
    place_ = line.place();
    const QFontMetrics metrics = fontMetrics();
    const QString shown = line.layout().text();
    const int height =
        std::max(shown.isEmpty() ? 0 : metrics.boundingRect(shown).height(), metrics.height());
    vscroll_ = area.y() + (area.height() - height + 1) / 2;
    const QPoint topLeft(area.x() + horizontalMargin - line.scroll(),
                         vscroll_ - (qRound(line.line().ascent()) - metrics.ascent()));

    const QPalette colours = palette();
    painter.setPen(colours.text().color());
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        QTextLayout::FormatRange selection;
        selection.start = line.toLayout(std::min(cursor_, anchor_));
        selection.length = line.toLayout(std::max(cursor_, anchor_)) - selection.start;
        selection.format.setBackground(colours.brush(QPalette::Highlight));
        selection.format.setForeground(colours.brush(QPalette::HighlightedText));
        selections.append(selection);
    }
    line.layout().draw(&painter, topLeft, selections, area);
    cursorWidth_ = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    if (cursorVisible_ && !readOnly_ && !hideCursor_ && blinkOn_)
        line.layout().drawCursor(&painter, topLeft, line.toLayout(cursor_) + preeditCursor_,
                                 cursorWidth_);
}

// Keys

bool EditBox::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool navigates = key->matches(QKeySequence::Copy) ||
                               key->matches(QKeySequence::SelectAll) ||
                               key->matches(QKeySequence::MoveToNextWord) ||
                               key->matches(QKeySequence::MoveToPreviousWord) ||
                               key->matches(QKeySequence::MoveToStartOfLine) ||
                               key->matches(QKeySequence::MoveToEndOfLine) ||
                               key->matches(QKeySequence::SelectNextWord) ||
                               key->matches(QKeySequence::SelectPreviousWord) ||
                               key->matches(QKeySequence::SelectStartOfLine) ||
                               key->matches(QKeySequence::SelectEndOfLine);
        const bool edits = key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) ||
                           key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
        const bool plain = key->modifiers() == Qt::NoModifier ||
                           key->modifiers() == Qt::ShiftModifier ||
                           key->modifiers() == Qt::KeypadModifier;
        if (navigates || (edits && !readOnly_) ||
            (plain && key->key() < Qt::Key_Escape && !readOnly_) ||
            (plain && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End ||
                       key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) ||
            (plain && !readOnly_ &&
             (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)))
            key->accept();
        break;
    }
    case QEvent::KeyRelease:
        updateBlinking();
        break;
    case QEvent::WindowActivate:
        if (!hasFocus() && hasSelectedText())
            deselect();
        break;
    case QEvent::ContextMenu:
        if (!preedit_.isEmpty())
            return true;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    if (processKey(event)) {
        if (QGuiApplication::clipboard()->supportsSelection())
            copy(QClipboard::Selection);
        event->accept();
        updateBlinking();
    } else if (!readOnly_ && typesText(*event)) {
        insert(event->text());
        event->accept();
        updateBlinking();
    } else {
        event->ignore();
    }
}

// The keys that do something other than type: true when the key was one of them.
bool EditBox::processKey(QKeyEvent* event) {
    const auto is = [event](QKeySequence::StandardKey key) { return event->matches(key); };
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        QGuiApplication::inputMethod()->commit();
        return false;
    }
    if (is(QKeySequence::Undo)) {
        undo();
    } else if (is(QKeySequence::Redo)) {
        redo();
    } else if (is(QKeySequence::SelectAll)) {
        selectAll();
    } else if (is(QKeySequence::Copy)) {
        copy();
    } else if (is(QKeySequence::Paste)) {
        if (!readOnly_) {
            const bool selection = event->modifiers() == (Qt::CTRL | Qt::SHIFT) &&
                                   event->key() == Qt::Key_Insert && arrowsEndSelection();
            paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
        }
    } else if (is(QKeySequence::Cut)) {
        cut();
    } else if (is(QKeySequence::DeleteEndOfLine)) {
        if (!readOnly_) {
            setSelection(static_cast<int>(cursor_), static_cast<int>(text_.size() - cursor_));
            copy();
            deleteForward();
        }
    } else if (is(QKeySequence::MoveToStartOfLine) || is(QKeySequence::MoveToStartOfBlock)) {
        moveCursor(0, false);
    } else if (is(QKeySequence::MoveToEndOfLine) || is(QKeySequence::MoveToEndOfBlock)) {
        moveCursor(text_.size(), false);
    } else if (is(QKeySequence::SelectStartOfLine) || is(QKeySequence::SelectStartOfBlock)) {
        moveCursor(0, true);
    } else if (is(QKeySequence::SelectEndOfLine) || is(QKeySequence::SelectEndOfBlock)) {
        moveCursor(text_.size(), true);
    } else if (is(QKeySequence::MoveToNextChar)) {
        if (hasSelectedText() && arrowsEndSelection())
            moveCursor(selectionEnd(), false);
        else
            moveCursor(nextCharacter(text_, cursor_), false);
    } else if (is(QKeySequence::SelectNextChar)) {
        moveCursor(nextCharacter(text_, cursor_), true);
    } else if (is(QKeySequence::MoveToPreviousChar)) {
        if (hasSelectedText() && arrowsEndSelection())
            moveCursor(selectionStart(), false);
        else
            moveCursor(previousCharacter(text_, cursor_), false);
    } else if (is(QKeySequence::SelectPreviousChar)) {
        moveCursor(previousCharacter(text_, cursor_), true);
    } else if (is(QKeySequence::MoveToNextWord)) {
        moveCursor(nextWord(text_, cursor_), false);
    } else if (is(QKeySequence::MoveToPreviousWord)) {
        moveCursor(previousWord(text_, cursor_), false);
    } else if (is(QKeySequence::SelectNextWord)) {
        moveCursor(nextWord(text_, cursor_), true);
    } else if (is(QKeySequence::SelectPreviousWord)) {
        moveCursor(previousWord(text_, cursor_), true);
    } else if (is(QKeySequence::Delete)) {
        if (!readOnly_)
            deleteForward();
    } else if (is(QKeySequence::DeleteEndOfWord) || is(QKeySequence::DeleteStartOfWord)) {
        if (!readOnly_) {
            if (!hasSelectedText())
                moveCursor(is(QKeySequence::DeleteEndOfWord) ? nextWord(text_, cursor_)
                                                             : previousWord(text_, cursor_),
                           true);
            deleteForward();
        }
    } else if (is(QKeySequence::DeleteCompleteLine)) {
        if (!readOnly_) {
            setSelection(0, static_cast<int>(text_.size()));
            copy();
            deleteForward();
        }
    } else if (event->key() == Qt::Key_Backspace) {
        if (event->modifiers() & Qt::ControlModifier) {
            if (!readOnly_) {
                moveCursor(previousWord(text_, cursor_), true);
                deleteForward();
            }
        } else if (!readOnly_) {
            backspace();
        }
    } else {
        return false;
    }
    return true;
}

// Mouse

void EditBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        return;
    if (tripleClick_.isActive() &&
        (event->position().toPoint() - tripleClickAt_).manhattanLength() <
            QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    const bool mark = event->modifiers() & Qt::ShiftModifier;
    moveCursor(positionAt(event->position().toPoint().x()), mark);
}

void EditBox::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        moveCursor(positionAt(event->position().toPoint().x()), true);
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    // X11: a selection is the primary selection, and the middle button pastes it.
    if (event->button() == Qt::LeftButton) {
        copy(QClipboard::Selection);
    } else if (!readOnly_ && event->button() == Qt::MiddleButton) {
        deselect();
        paste(QClipboard::Selection);
    }
}

void EditBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    commitPreedit();
    selectWordAt(positionAt(event->position().toPoint().x()));
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    tripleClickAt_ = event->position().toPoint();
}

// Focus

void EditBox::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText())
        selectAll();
    updateBlinking();
    QStyleOptionFrame option;
    initStyleOption(option);
    if ((!hasSelectedText() && preedit_.isEmpty()) ||
        style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this))
        setCursorVisible(true);
    update();
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        deselect();
    setCursorVisible(false);
    blink_.stop();
    QWidget::focusOutEvent(event);
}

void EditBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_.timerId()) {
        blinkOn_ = !blinkOn_;
        update(cursorRect());
    } else if (event->timerId() == tripleClick_.timerId()) {
        tripleClick_.stop();
    }
    QWidget::timerEvent(event);
}

void EditBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange &&
        !palette().isEqual(QPalette::Active, QPalette::Inactive))
        update();
    QWidget::changeEvent(event);
}

// The menu of the right button, in Japanese.

void EditBox::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const char16_t* label, QKeySequence::StandardKey key, bool enabled,
                         auto action) {
        QAction* item = menu->addAction(withShortcut(QString::fromUtf16(label), key));
        item->setEnabled(enabled);
        connect(item, &QAction::triggered, this, action);
    };
    const bool selected = hasSelectedText();
    if (!readOnly_) {
        add(u"元に戻す(&U)", QKeySequence::Undo, isUndoAvailable(), &EditBox::undo);
        add(u"やり直し(&R)", QKeySequence::Redo, isRedoAvailable(), &EditBox::redo);
        menu->addSeparator();
        add(u"切り取り(&T)", QKeySequence::Cut, selected, &EditBox::cut);
    }
    add(u"コピー(&C)", QKeySequence::Copy, selected, [this] { copy(); });
    if (!readOnly_) {
        add(u"貼り付け(&P)", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
            [this] { paste(); });
        add(u"削除(&D)", QKeySequence::UnknownKey, selected, &EditBox::deleteSelected);
    }
    menu->addSeparator();
    add(u"すべて選択(&A)", QKeySequence::SelectAll,
        !text_.isEmpty() && std::abs(cursor_ - anchor_) != text_.size(), &EditBox::selectAll);
    menu->popup(event->globalPos());
}

// Drops

void EditBox::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void EditBox::dragMoveEvent(QDragMoveEvent* event) {
    if (readOnly_ || !event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        return;
    event->acceptProposedAction();
    moveCursor(positionAt(event->position().toPoint().x()), false);
    cursorVisible_ = true;
    update();
}

void EditBox::dragLeaveEvent(QDragLeaveEvent*) {
    if (cursorVisible_) {
        cursorVisible_ = false;
        update();
    }
}

void EditBox::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    if (dropped.isNull() || readOnly_) {
        event->ignore();
        update();
        return;
    }
    const qsizetype at = positionAt(event->position().toPoint().x());
    moveCursor(at, false);
    cursorVisible_ = false;
    event->acceptProposedAction();
    insert(dropped);
}

} // namespace tavrino::ui
