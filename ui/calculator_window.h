#pragma once

#include "ui/window_field_set.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tavrino::ui {

class Bevel;
class ResultAnnouncer;

// The window's controls as (type, name), in declaration order: each is named once here and
// found by that name among the controls that the layout table creates.
#define TAVRINO_FORM1_CONTROLS(X)                                                                  \
    X(QLineEdit, Edit1)                                                                            \
    X(QLineEdit, Edit2)                                                                            \
    X(QComboBox, ComboBox1)                                                                        \
    X(QComboBox, ComboBox2)                                                                        \
    X(QComboBox, ComboBox3)                                                                        \
    X(QComboBox, ComboBox4)                                                                        \
    X(QLabel, Label1)                                                                              \
    X(QLabel, Label2)                                                                              \
    X(QLineEdit, Edit3)                                                                            \
    X(QLineEdit, Edit4)                                                                            \
    X(QLabel, Label3)                                                                              \
    X(QLabel, Label4)                                                                              \
    X(QLabel, Label5)                                                                              \
    X(QLabel, Label6)                                                                              \
    X(QLabel, Label7)                                                                              \
    X(QLabel, Label8)                                                                              \
    X(Bevel, Bevel1)                                                                               \
    X(Bevel, Bevel2)                                                                               \
    X(Bevel, Bevel3)                                                                               \
    X(Bevel, Bevel4)                                                                               \
    X(QLineEdit, Edit6)                                                                            \
    X(QLineEdit, Edit8)                                                                            \
    X(QLineEdit, Edit10)                                                                           \
    X(QLineEdit, Edit13)                                                                           \
    X(QLineEdit, Edit15)                                                                           \
    X(QLabel, Label9)                                                                              \
    X(QLabel, Label10)                                                                             \
    X(QLabel, Label11)                                                                             \
    X(QLabel, Label12)                                                                             \
    X(QLabel, Label13)                                                                             \
    X(Bevel, Bevel5)                                                                               \
    X(Bevel, Bevel6)                                                                               \
    X(Bevel, Bevel7)                                                                               \
    X(Bevel, Bevel8)                                                                               \
    X(QLabel, Label15)                                                                             \
    X(QPushButton, Button1)                                                                        \
    X(QFrame, Panel1)                                                                              \
    X(QPlainTextEdit, Memo1)                                                                       \
    X(QPushButton, Button2)                                                                        \
    X(QLineEdit, Edit5)                                                                            \
    X(QLabel, Label14)                                                                             \
    X(QLineEdit, Edit7)                                                                            \
    X(QLabel, Label16)                                                                             \
    X(QLabel, Label17)                                                                             \
    X(QLabel, Label18)                                                                             \
    X(Bevel, Bevel9)

// The calculator's window ("Form1"). It holds no numbers: every change of an input runs one
// recalculation pass over the texts of its controls.
class CalculatorWindow : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

    // The controls, named as designed; the window owns them.
#define TAVRINO_DECLARE_CONTROL(Type, name) Type* name = nullptr;
    TAVRINO_FORM1_CONTROLS(TAVRINO_DECLARE_CONTROL)
#undef TAVRINO_DECLARE_CONTROL

    // The recalculation pass over the controls' texts; every input's change runs it.
    void recalculate();
    // The disclaimer panel over the calculator (Button1), and away again (Button2).
    void showDisclaimer();
    void hideDisclaimer();

signals:
    // A pass starts; it may end with an error.
    void recalculating();

protected:
    void changeEvent(QEvent* event) override;

private:
    void bindControls();
    void connectHandlers();
    // Moves the disclaimer panel from its design place over the calculator.
    void placeDisclaimer();

    std::optional<WindowFieldSet> fields_;
    ResultAnnouncer* announcer_ = nullptr;
};

} // namespace tavrino::ui
