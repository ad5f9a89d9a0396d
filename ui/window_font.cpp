#include "ui/window_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace tavrino::ui {

namespace {

// The name the font database lists an installed family by, found by any of its names.
// Fontconfig keeps a face's name in each language the face gives one for, and Qt lists the
// family by the name in the locale's language: IPAPGothic is 「IPA Pゴシック」 under
// ja_JP.UTF-8, "ＭＳ Ｐゴシック" is "MS PGothic" under en_US.UTF-8.
QString listedFamily(const QString& anyName, const QStringList& listed) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(anyName.toUtf8().constData()));
    FcObjectSet* names = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, names);
    QString found;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && found.isEmpty(); ++i) {
        FcChar8* name = nullptr;
        for (int k = 0; found.isEmpty() &&
                        FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &name) == FcResultMatch;
             ++k) {
            const QString family = QString::fromUtf8(reinterpret_cast<const char*>(name));
            if (listed.contains(family))
                found = family;
        }
    }
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(names);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

QString japaneseFace() {
    const QStringList installed = QFontDatabase::families();
    for (const QString& preferred :
         {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")}) {
        if (const QString face = listedFamily(preferred, installed); !face.isEmpty())
            return face;
    }
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString& face : japanese) {
        if (face.contains(u"Gothic", Qt::CaseInsensitive) || face.contains(u"ゴシック") ||
            face.contains(u"Sans", Qt::CaseInsensitive))
            return face;
    }
    return japanese.isEmpty() ? QApplication::font().family() : japanese.first();
}

QFont windowFont(int pixels) {
    static const QString face = japaneseFace();
    QFont font(face);
    font.setPixelSize(pixels);
    return font;
}

} // namespace tavrino::ui
