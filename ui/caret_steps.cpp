#include "ui/caret_steps.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace tavrino::ui {

namespace {

// Characters on each side of the caret that a grapheme step reads.
constexpr qsizetype graphemeWindow = 64;

// The punctuation that Qt's line edit stops at between words.
bool separatesWords(QChar character) {
    return QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(character);
}

qsizetype graphemeStep(const QString& text, qsizetype position, bool forward) {
    const qsizetype from = std::max<qsizetype>(0, position - graphemeWindow);
    const qsizetype to = std::min(text.size(), position + graphemeWindow);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    finder.setPosition(position - from);
    const qsizetype next = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    return next < 0 ? position : from + next;
}

} // namespace

qsizetype nextCharacter(const QString& text, qsizetype position) {
    return position >= text.size() ? position : graphemeStep(text, position, true);
}

qsizetype previousCharacter(const QString& text, qsizetype position) {
    return position <= 0 ? position : graphemeStep(text, position, false);
}

qsizetype nextWord(const QString& text, qsizetype position) {
    const qsizetype size = text.size();
    if (position < 0 || position >= size)
        return position;
    if (separatesWords(text.at(position))) {
        while (position < size && separatesWords(text.at(position)))
            ++position;
    } else {
        while (position < size && !text.at(position).isSpace() &&
               !separatesWords(text.at(position)))
            ++position;
    }
    while (position < size && text.at(position).isSpace())
        ++position;
    return position;
}

qsizetype previousWord(const QString& text, qsizetype position) {
    if (position <= 0 || position > text.size())
        return position;
    while (position > 0 && text.at(position - 1).isSpace())
        --position;
    if (position > 0 && separatesWords(text.at(position - 1))) {
        while (position > 0 && separatesWords(text.at(position - 1)))
            --position;
    } else {
        while (position > 0 && !text.at(position - 1).isSpace() &&
               !separatesWords(text.at(position - 1)))
            --position;
    }
    return position;
}

} // namespace tavrino::ui
