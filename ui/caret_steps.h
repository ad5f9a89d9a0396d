#pragma once

#include <QString>

namespace tavrino::ui {

// Where the caret goes from `position` by one character (a whole grapheme) or one word, as Qt's
// line edit moves it. Only the characters around `position` are looked at for a character step.
qsizetype nextCharacter(const QString& text, qsizetype position);
qsizetype previousCharacter(const QString& text, qsizetype position);
qsizetype nextWord(const QString& text, qsizetype position);
qsizetype previousWord(const QString& text, qsizetype position);

} // namespace tavrino::ui
