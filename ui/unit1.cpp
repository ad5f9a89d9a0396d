#include "ui/unit1.h"

#include "calc/recalculate.h"
#include "numtext/decimal_separator.h"
#include "ui/auto_size.h"
#include "ui/bevel.h"
#include "ui/build_controls.h"
#include "ui/error_display.h"
#include "ui/layout.h"
#include "ui/system_colours.h"
#include "ui/window_font.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tavrino::ui {

namespace {

using Handler = void (TForm1::*)(QObject*);

// Runs the handler on every emission of the signal, through the one error catch.
template <typename Control, typename Signal>
void connectHandler(TForm1& form, Control* control, Signal signal, Handler handler) {
    QObject::connect(control, signal, &form,
                     [&form, control, handler] { guarded([&] { (form.*handler)(control); }); });
}

template <typename Control> void bind(const QWidget& window, Control*& member, const char* name) {
    member = window.findChild<Control*>(QString::fromLatin1(name));
    Q_ASSERT(member != nullptr);
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavrino"));
    // A system menu with close and minimize; no maximize, and the size is fixed by the fit.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(windowFont(12));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, systemColour(SystemColour::BtnFace));
    colours.setColor(QPalette::WindowText, systemColour(SystemColour::WindowText));
    setPalette(colours);

    buildControls(*this);
    bindControls();
    fields_.emplace(*this);
    // Connected after the lists got their start selections, so those run no pass.
    connectHandlers();
    new AutoSize(*this);
    guarded([this] { FormCreate(this); });
    move(206, 140);
}

void TForm1::bindControls() {
    bind(*this, Edit1, "Edit1");
    bind(*this, Edit2, "Edit2");
    bind(*this, ComboBox1, "ComboBox1");
    bind(*this, ComboBox2, "ComboBox2");
    bind(*this, ComboBox3, "ComboBox3");
    bind(*this, ComboBox4, "ComboBox4");
    bind(*this, Label1, "Label1");
    bind(*this, Label2, "Label2");
    bind(*this, Edit3, "Edit3");
    bind(*this, Edit4, "Edit4");
    bind(*this, Label3, "Label3");
    bind(*this, Label4, "Label4");
    bind(*this, Label5, "Label5");
    bind(*this, Label6, "Label6");
    bind(*this, Label7, "Label7");
    bind(*this, Label8, "Label8");
    bind(*this, Bevel1, "Bevel1");
    bind(*this, Bevel2, "Bevel2");
    bind(*this, Bevel3, "Bevel3");
    bind(*this, Bevel4, "Bevel4");
    bind(*this, Edit6, "Edit6");
    bind(*this, Edit8, "Edit8");
    bind(*this, Edit10, "Edit10");
    bind(*this, Edit13, "Edit13");
    bind(*this, Edit15, "Edit15");
    bind(*this, Label9, "Label9");
    bind(*this, Label10, "Label10");
    bind(*this, Label11, "Label11");
    bind(*this, Label12, "Label12");
    bind(*this, Label13, "Label13");
    bind(*this, Bevel5, "Bevel5");
    bind(*this, Bevel6, "Bevel6");
    bind(*this, Bevel7, "Bevel7");
    bind(*this, Bevel8, "Bevel8");
    bind(*this, Label15, "Label15");
    bind(*this, Button1, "Button1");
    bind(*this, Panel1, "Panel1");
    bind(*this, Memo1, "Memo1");
    bind(*this, Button2, "Button2");
    bind(*this, Edit5, "Edit5");
    bind(*this, Label14, "Label14");
    bind(*this, Edit7, "Edit7");
    bind(*this, Label16, "Label16");
    bind(*this, Label17, "Label17");
    bind(*this, Label18, "Label18");
    bind(*this, Bevel9, "Bevel9");
}

void TForm1::connectHandlers() {
    // An edit changes with every typed or deleted character; a list with every step of its
    // selection (picked, arrowed or typed). Outputs have no handler.
    connectHandler(*this, Edit1, &QLineEdit::textChanged, &TForm1::Edit1Change);
    connectHandler(*this, ComboBox1, &QComboBox::currentIndexChanged, &TForm1::ComboBox1Change);
    connectHandler(*this, ComboBox3, &QComboBox::currentIndexChanged, &TForm1::ComboBox3Change);
    connectHandler(*this, Edit2, &QLineEdit::textChanged, &TForm1::Edit2Change);
    connectHandler(*this, ComboBox2, &QComboBox::currentIndexChanged, &TForm1::ComboBox2Change);
    connectHandler(*this, ComboBox4, &QComboBox::currentIndexChanged, &TForm1::ComboBox4Change);
    connectHandler(*this, Edit8, &QLineEdit::textChanged, &TForm1::Edit8Change);
    connectHandler(*this, Edit13, &QLineEdit::textChanged, &TForm1::Edit13Change);
    connectHandler(*this, Button1, &QPushButton::clicked, &TForm1::Button1Click);
    connectHandler(*this, Button2, &QPushButton::clicked, &TForm1::Button2Click);
    connectHandler(*this, Edit5, &QLineEdit::textChanged, &TForm1::Edit5Change);
}

void TForm1::Edit1Change(QObject*) {
    Recalculate();
}

void TForm1::ComboBox1Change(QObject*) {
    Recalculate();
}

void TForm1::ComboBox3Change(QObject*) {
    Recalculate();
}

void TForm1::Edit2Change(QObject*) {
    Recalculate();
}

void TForm1::ComboBox2Change(QObject*) {
    Recalculate();
}

void TForm1::ComboBox4Change(QObject*) {
    Recalculate();
}

void TForm1::Edit8Change(QObject*) {
    Recalculate();
}

void TForm1::Edit13Change(QObject*) {
    Recalculate();
}

void TForm1::Button1Click(QObject*) {
    Panel1->show();
}

void TForm1::Button2Click(QObject*) {
    // Qt would hand the focus of a hidden control on to the next tab stop; the window keeps
    // it instead, so the next Tab goes to Edit1 and Shift+Tab to Button1.
    if (Panel1->isAncestorOf(focusWidget()))
        focusWidget()->clearFocus();
    Panel1->hide();
}

void TForm1::Edit5Change(QObject*) {
    Recalculate();
}

void TForm1::FormCreate(QObject*) {
    Panel1->move(Panel1->x(), 0);
    Panel1->move(0, Panel1->y());
}

void TForm1::Recalculate() {
    calc::Recalculate(*fields_);
}

void TForm1::UpdateComparison() {
    calc::UpdateComparison(*fields_);
}

void TForm1::changeEvent(QEvent* event) {
    // The desktop announced changed locale settings; no pass is running now.
    if (event->type() == QEvent::LocaleChange)
        numtext::readDecimalSeparator();
    QWidget::changeEvent(event);
}

} // namespace tavrino::ui
