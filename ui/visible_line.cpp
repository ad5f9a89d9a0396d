#include "ui/visible_line.h"

#include <QTextOption>
#include <algorithm>

namespace tavrino::ui {

namespace {

// As Qt's line edit shows them: control characters and line or paragraph separators as spaces,
// so that no box is drawn for them.
QString displayed(QStringView text) {
    QString shown = text.toString();
    for (QChar& character : shown) {
        const char16_t code = character.unicode();
        if ((code < 0x20 && code != 0x09) || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator)
            character = u' ';
    }
    return shown;
}

// A slice boundary moved off the middle of a character beyond the basic plane.
qsizetype whole(const QString& text, qsizetype position, int direction) {
    if (position > 0 && position < text.size() && text.at(position).isLowSurrogate())
        position += direction;
    return position;
}

// Up to this many characters before the part that shows, the layout starts at the text's
// start: its glyphs then stand at the same fractions of a pixel as in a layout of the whole
// line, as Qt's line edit draws them. Beyond, the layout starts nearer and a glyph may stand a
// fraction of a pixel off; shaping costs about a millisecond per 4,000 characters on each paint.
constexpr qsizetype wholeFromStart = 8192;

} // namespace

qsizetype sliceMargin(int width) {
    // Every character but a zero-width one takes a pixel at least.
    return std::max(width, 0) + 16;
}

VisibleLine::VisibleLine(const Text& text, const QFont& font, ScrollPlace place, int width,
                         bool scroll)
    : cursor_(text.cursor), preeditLength_(static_cast<int>(text.preedit.size())) {
    const qsizetype size = text.text.size();
    const qsizetype margin = sliceMargin(width);
    const bool near = place.character >= 0 && place.character <= size &&
                      std::abs(place.character - cursor_) <= 2 * margin;
    const qsizetype low = near ? std::min(place.character, cursor_) : cursor_;
    const qsizetype high = near ? std::max(place.character, cursor_) : cursor_;
    start_ = low - margin <= wholeFromStart ? 0 : whole(text.text, low - margin, -1);
    end_ = whole(text.text, std::min(size, high + margin), 1);

    const qsizetype caretInSlice = cursor_ - start_;
    layout_.setText(displayed(QStringView(text.text).mid(start_, caretInSlice)) + text.preedit +
                    displayed(QStringView(text.text).mid(cursor_, end_ - cursor_)));
    layout_.setFont(font);
    layout_.setCacheEnabled(true);
    QTextOption option = layout_.textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    QList<QTextLayout::FormatRange> formats = text.preeditFormats;
    for (QTextLayout::FormatRange& format : formats)
        format.start += static_cast<int>(caretInSlice);
    layout_.setFormats(formats);
    layout_.beginLayout();
    layout_.createLine();
    layout_.endLayout();

    const QTextLine line = layout_.lineAt(0);
    caretX_ = qRound(line.cursorToX(toLayout(cursor_)));
    if (near)
        scroll_ = qRound(line.cursorToX(toLayout(place.character))) - place.x;
    else // the caret went far from where the line was: to its right edge, or its left
        scroll_ = cursor_ >= place.character ? caretX_ - width + 1 : caretX_;
    if (!scroll)
        return;
    // The rules of Qt's line edit, on the part laid out: a known end, or a text running on
    // beyond the line (a pixel or more for each of the margin's characters).
    const bool endKnown = end_ == size;
    const int widthUsed = qRound(line.naturalTextWidth()) + 1;
    if (start_ == 0 && endKnown && widthUsed <= width)
        scroll_ = 0;
    else if (caretX_ - scroll_ >= width)
        scroll_ = caretX_ - width + 1;
    else if (caretX_ - scroll_ < 0 && (!endKnown || scroll_ < widthUsed))
        scroll_ = caretX_;
    else if (endKnown && widthUsed - scroll_ < width)
        scroll_ = widthUsed - width + 1;
    else if (start_ == 0)
        scroll_ = std::max(0, scroll_);
}

int VisibleLine::toLayout(qsizetype position) const {
    position = std::clamp(position, start_, end_);
    return static_cast<int>(position - start_ + (position > cursor_ ? preeditLength_ : 0));
}

qsizetype VisibleLine::fromLayout(int position) const {
    const qsizetype caret = cursor_ - start_;
    if (position <= caret)
        return start_ + position;
    if (position <= caret + preeditLength_)
        return cursor_;
    return start_ + position - preeditLength_;
}

} // namespace tavrino::ui
