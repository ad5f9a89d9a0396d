// A plain Qt window with the calculator's widgets, places, lists and face, started as a whole
// process and ended at its first paint: what bench/window-start compares the window's start
// with. The face is the first argument (the one the window picks on this machine).
#include "bench/first_paint.h"
#include "calc/field_set.h"
#include "calc/list_items.h"
#include "design/disclaimer_text.h"
#include "design/layout.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using tavrino::design::ControlDesign;
using tavrino::design::ControlKind;

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* make(const ControlDesign& design, QWidget* parent) {
    switch (design.kind) {
    case ControlKind::Label:
        return new QLabel(qText(design.caption), parent);
    case ControlKind::Bevel: {
        auto* bevel = new QFrame(parent);
        bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return bevel;
    }
    case ControlKind::Edit:
        return new QLineEdit(parent);
    case ControlKind::List: {
        auto* list = new QComboBox(parent);
        const auto items = *tavrino::calc::listOf(*tavrino::calc::fieldNamed(design.name));
        for (std::string_view item : items.items)
            list->addItem(qText(item));
        return list;
    }
    case ControlKind::Button:
        return new QPushButton(qText(design.caption), parent);
    case ControlKind::Panel: {
        auto* panel = new QFrame(parent);
        panel->hide();
        return panel;
    }
    case ControlKind::Memo: {
        QString text;
        for (std::string_view line : tavrino::design::disclaimerLines)
            text += qText(line) + u'\n';
        return new QPlainTextEdit(text, parent);
    }
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString face = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("IPAPGothic");
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tavrino"));
    window.setFont(QFont(face, -1));
    QHash<QString, QWidget*> made;
    for (const ControlDesign& design : tavrino::design::mainWindowLayout()) {
        QWidget* parent = design.parent.empty() ? &window : made.value(qText(design.parent));
        QWidget* control = make(design, parent);
        QFont font(face);
        font.setPixelSize(design.fontPixels);
        control->setFont(font);
        control->setGeometry(design.left, design.top, design.width, design.height);
        made.insert(qText(design.name), control);
    }
    window.setFixedSize(361, 217);
    FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    return application.exec();
}
