#include "ui/unit1.h"

#include "calc/held_field_set.h"
#include "calc/recalculate.h"
#include "design/window.h"
#include "numtext/decimal_separator.h"
#include "ui/auto_size.h"
#include "ui/bevel.h"
#include "ui/build_controls.h"
#include "ui/error_display.h"
#include "ui/result_announcer.h"
#include "ui/system_colours.h"
#include "ui/window_font.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <memory>

namespace tavrino::ui {

namespace {

using Handler = void (TForm1::*)(QObject*);

// Runs the handler through the one error catch. While an error box is open no handler runs:
// the window then takes no change by any route (an assistive client writes texts past the
// box), and no second box can open.
void runHandler(TForm1& form, QObject* control, Handler handler) {
    guarded([&] { (form.*handler)(control); });
}

// An input's value as the window last took it, and the way to give it back.
QString valueOf(const QLineEdit& edit) {
    return edit.text();
}

int valueOf(const QComboBox& list) {
    return list.currentIndex();
}

void restore(QLineEdit& edit, const QString& text) {
    edit.setText(text);
}

void restore(QComboBox& list, int index) {
    list.setCurrentIndex(index);
}

// A change refused while an error box is open is undone quietly: the input gets back the value
// it had, and no handler runs.
template <typename Control, typename Signal>
void connectInput(TForm1& form, Control* control, Signal changed, Handler handler) {
    auto kept = std::make_shared<decltype(valueOf(*control))>(valueOf(*control));
    QObject::connect(control, changed, &form, [&form, control, handler, kept] {
        if (errorBoxOpen()) {
            const QSignalBlocker quiet(control);
            restore(*control, *kept);
            return;
        }
        *kept = valueOf(*control);
        runHandler(form, control, handler);
    });
}

void connectButton(TForm1& form, QPushButton* button, Handler handler) {
    QObject::connect(button, &QPushButton::clicked, &form, [&form, button, handler] {
        if (!errorBoxOpen())
            runHandler(form, button, handler);
    });
}

template <typename Control> void bind(const QWidget& window, Control*& member, const char* name) {
    member = window.findChild<Control*>(QString::fromLatin1(name));
    Q_ASSERT(member != nullptr);
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(design::windowTitle.data(),
                                     static_cast<qsizetype>(design::windowTitle.size())));
    // A system menu with close and minimize; no maximize, and the size is fixed by the fit.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(windowFont(12));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, systemColour(design::SystemColour::BtnFace));
    colours.setColor(QPalette::WindowText, systemColour(design::SystemColour::WindowText));
    setPalette(colours);

    buildControls(*this);
    bindControls();
    fields_.emplace(*this);
    announcer_ = new ResultAnnouncer(*this);
    // Connected after the lists got their start selections, so those run no pass.
    connectHandlers();
    new AutoSize(*this);
    guarded([this] { FormCreate(this); });
    move(206, 140);
}

void TForm1::bindControls() {
#define TAVRINO_BIND_CONTROL(Type, name) bind(*this, name, #name);
    TAVRINO_FORM1_CONTROLS(TAVRINO_BIND_CONTROL)
#undef TAVRINO_BIND_CONTROL
}

void TForm1::connectHandlers() {
    // An edit changes with every typed or deleted character; a list with every step of its
    // selection (picked, arrowed or typed). Outputs have no handler.
    connectInput(*this, Edit1, &QLineEdit::textChanged, &TForm1::Edit1Change);
    connectInput(*this, ComboBox1, &QComboBox::currentIndexChanged, &TForm1::ComboBox1Change);
    connectInput(*this, ComboBox3, &QComboBox::currentIndexChanged, &TForm1::ComboBox3Change);
    connectInput(*this, Edit2, &QLineEdit::textChanged, &TForm1::Edit2Change);
    connectInput(*this, ComboBox2, &QComboBox::currentIndexChanged, &TForm1::ComboBox2Change);
    connectInput(*this, ComboBox4, &QComboBox::currentIndexChanged, &TForm1::ComboBox4Change);
    connectInput(*this, Edit8, &QLineEdit::textChanged, &TForm1::Edit8Change);
    connectInput(*this, Edit13, &QLineEdit::textChanged, &TForm1::Edit13Change);
    connectButton(*this, Button1, &TForm1::Button1Click);
    connectButton(*this, Button2, &TForm1::Button2Click);
    connectInput(*this, Edit5, &QLineEdit::textChanged, &TForm1::Edit5Change);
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
    Panel1->move(0, 0);
}

void TForm1::Recalculate() {
    emit recalculating();
    // Every output shows its final text once, when the pass ends, also when an error ends it.
    calc::HeldFieldSet fields(*fields_);
    try {
        calc::Recalculate(fields);
    } catch (...) {
        fields.show();
        throw;
    }
    announcer_->announce(fields.show(), *fields_);
}

void TForm1::changeEvent(QEvent* event) {
    // The desktop announced changed locale settings; no pass is running now.
    if (event->type() == QEvent::LocaleChange)
        numtext::readDecimalSeparator();
    QWidget::changeEvent(event);
}

} // namespace tavrino::ui
