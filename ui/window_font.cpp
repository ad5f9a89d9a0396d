#include "ui/window_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace tavrino::ui {

QString japaneseFace() {
    const QStringList installed = QFontDatabase::families();
    for (const QString& preferred :
         {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")}) {
        if (installed.contains(preferred))
            return preferred;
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
