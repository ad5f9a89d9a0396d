#include "ui/calculator_window.h"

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
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <memory>

namespace tavrino::ui {

namespace {

using Handler = void (CalculatorWindow::*)();

// Runs the handler through the one error catch. While an error box is open no handler runs:
// the window then takes no change by any route (an assistive client writes texts past the
// box), and no second box can open.
void runHandler(CalculatorWindow& form, Handler handler) {
    guarded([&] { (form.*handler)(); });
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

// Every change runs a pass. A change refused while an error box is open is undone quietly: the
// input gets back the value it had, and no pass runs.
template <typename Control, typename Signal>
void connectInput(CalculatorWindow& form, Control* control, Signal changed) {
    auto kept = std::make_shared<decltype(valueOf(*control))>(valueOf(*control));
    QObject::connect(control, changed, &form, [&form, control, kept] {
        if (errorBoxOpen()) {
            const QSignalBlocker quiet(control);
            restore(*control, *kept);
            return;
        }
        *kept = valueOf(*control);
        runHandler(form, &CalculatorWindow::recalculate);
    });
}

void connectButton(CalculatorWindow& form, QPushButton* button, Handler handler) {
    QObject::connect(button, &QPushButton::clicked, &form, [&form, handler] {
        if (!errorBoxOpen())
            runHandler(form, handler);
    });
}

template <typename Control> void bind(const QWidget& window, Control*& member, const char* name) {
    member = window.findChild<Control*>(QString::fromLatin1(name));
    Q_ASSERT(member != nullptr);
}

} // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent) : QWidget(parent) {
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
    guarded([this] { placeDisclaimer(); });
    move(206, 140);
}

void CalculatorWindow::bindControls() {
    bind(*this, Button1, "Button1");
    bind(*this, Button2, "Button2");
    bind(*this, Panel1, "Panel1");
}

void CalculatorWindow::connectHandlers() {
    // An edit changes with every typed or deleted character; a list with every step of its
    // selection (picked, arrowed or typed). Outputs have no handler.
    for (const calc::Field input : calc::inputFields) {
        QWidget& control = fields_->control(input);
        if (auto* list = qobject_cast<QComboBox*>(&control))
            connectInput(*this, list, &QComboBox::currentIndexChanged);
        else
            connectInput(*this, static_cast<QLineEdit*>(&control), &QLineEdit::textChanged);
    }
    connectButton(*this, Button1, &CalculatorWindow::showDisclaimer);
    connectButton(*this, Button2, &CalculatorWindow::hideDisclaimer);
}

void CalculatorWindow::showDisclaimer() {
    Panel1->show();
}

void CalculatorWindow::hideDisclaimer() {
    // Qt would hand the focus of a hidden control on to the next tab stop; the window keeps
    // it instead, so the next Tab goes to Edit1 and Shift+Tab to Button1.
    if (Panel1->isAncestorOf(focusWidget()))
        focusWidget()->clearFocus();
    Panel1->hide();
}

void CalculatorWindow::placeDisclaimer() {
    Panel1->move(0, 0);
}

void CalculatorWindow::recalculate() {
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

void CalculatorWindow::changeEvent(QEvent* event) {
    // The desktop announced changed locale settings; no pass is running now.
    if (event->type() == QEvent::LocaleChange)
        numtext::readDecimalSeparator();
    QWidget::changeEvent(event);
}

} // namespace tavrino::ui
