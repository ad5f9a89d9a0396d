#pragma once

#include <QFont>
#include <QString>

namespace tavrino::ui {

// The face of the window's texts: "ＭＳ Ｐゴシック" where installed, else IPAPGothic, each
// found by its name in any language and given by the name the font database lists it by in
// this locale; else another Japanese Gothic face, else the desktop's default face.
QString japaneseFace();

// The face above at a character height of the given pixels.
QFont windowFont(int pixels);

} // namespace tavrino::ui
