#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

namespace tavrino::ui {

// A character of an edit's text and where it stands from the left edge of the edit's line, in
// pixels: how far the line is scrolled. `character` -1: not known.
struct ScrollPlace {
    qsizetype character = 0;
    int x = 0;
};

// An edit's text as it shows: what of it a line of the given width can show (around the caret
// and the scroll place), laid out, with the input method's preedit text at the caret. The rest
// is never laid out, so a megabyte costs what a few hundred characters cost. It scrolls as Qt's
// line edit does: the caret is kept in view, a text that fits stands at the left, a long one
// ends at the right edge at the most.
class VisibleLine {
public:
    struct Text {
        const QString& text;
        qsizetype cursor;
        const QString& preedit;
        QList<QTextLayout::FormatRange> preeditFormats; // positions within the preedit text
    };

    // Lays out the part of the text around `place` and the caret. `scroll`: scrolls to keep the
    // caret in view (a paint); otherwise the line stays where `place` puts it (a query).
    VisibleLine(const Text& text, const QFont& font, ScrollPlace place, int width, bool scroll);

    // Where the caret stands now, to keep between paints.
    ScrollPlace place() const { return {cursor_, caretX_ - scroll_}; }
    // Pixels from the layout's start to the line's left edge.
    int scroll() const { return scroll_; }
    QTextLayout& layout() { return layout_; }
    QTextLine line() const { return layout_.lineAt(0); }
    // A text position's place in the layout, and back (a position inside the preedit text
    // gives the caret's).
    int toLayout(qsizetype position) const;
    qsizetype fromLayout(int position) const;
    // The laid out characters of the text.
    qsizetype start() const { return start_; }
    qsizetype end() const { return end_; }

private:
    qsizetype start_ = 0;
    qsizetype end_ = 0;
    qsizetype cursor_ = 0;
    int preeditLength_ = 0;
    QTextLayout layout_;
    int caretX_ = 0;
    int scroll_ = 0;
};

// Characters laid out on each side beyond those a line `width` pixels wide can show.
qsizetype sliceMargin(int width);

} // namespace tavrino::ui
