#include "ui/unit1.h"

#include "calc/recalculate.h"
#include "numtext/decimal_separator.h"
#include "ui/auto_size.h"
#include "ui/bevel.h"
#include "ui/build_controls.h"
#include "ui/error_display.h"
#include "ui/layout.h"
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

// Runs the handler through the one error catch, unless an error box is open: the window then
// takes no change by any route (an assistive client writes texts past the box), and no second
// box can open.
void runHandler(TForm1& form, QObject* control, Handler handler) {
    guarded([&] { (form.*handler)(control); });
}

void connectEdit(TForm1& form, QLineEdit* edit, Handler handler) {
    auto kept = std::make_shared<QString>(edit->text());
    QObject::connect(edit, &QLineEdit::textChanged, &form,
                     [&form, edit, handler, kept](const QString& text) {
                         if (errorBoxOpen()) {
                             const QSignalBlocker quiet(edit);
                             edit->setText(*kept);
                             return;
                         }
                         *kept = text;
                         runHandler(form, edit, handler);
                     });
}

void connectList(TForm1& form, QComboBox* list, Handler handler) {
    auto kept = std::make_shared<int>(list->currentIndex());
    QObject::connect(list, &QComboBox::currentIndexChanged, &form,
                     [&form, list, handler, kept](int index) {
                         if (errorBoxOpen()) {
                             const QSignalBlocker quiet(list);
                             list->setCurrentIndex(*kept);
                             return;
                         }
                         *kept = index;
                         runHandler(form, list, handler);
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
    connectEdit(*this, Edit1, &TForm1::Edit1Change);
    connectList(*this, ComboBox1, &TForm1::ComboBox1Change);
    connectList(*this, ComboBox3, &TForm1::ComboBox3Change);
    connectEdit(*this, Edit2, &TForm1::Edit2Change);
    connectList(*this, ComboBox2, &TForm1::ComboBox2Change);
    connectList(*this, ComboBox4, &TForm1::ComboBox4Change);
    connectEdit(*this, Edit8, &TForm1::Edit8Change);
    connectEdit(*this, Edit13, &TForm1::Edit13Change);
    connectButton(*this, Button1, &TForm1::Button1Click);
    connectButton(*this, Button2, &TForm1::Button2Click);
    connectEdit(*this, Edit5, &TForm1::Edit5Change);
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
    try {
        calc::Recalculate(*fields_);
    } catch (...) {
        fields_->show();
        throw;
    }
    announcer_->announce(*fields_, fields_->show());
}

void TForm1::changeEvent(QEvent* event) {
    // The desktop announced changed locale settings; no pass is running now.
    if (event->type() == QEvent::LocaleChange)
        numtext::readDecimalSeparator();
    QWidget::changeEvent(event);
}

} // namespace tavrino::ui
