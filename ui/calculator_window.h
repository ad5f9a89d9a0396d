#pragma once

#include "ui/window_field_set.h"

#include <QWidget>
#include <optional>

class QFrame;
class QPushButton;

namespace tavrino::ui {

class ResultAnnouncer;

// The calculator's window ("Form1"). It holds no numbers: every change of an input runs one
// recalculation pass over the texts of its controls.
class CalculatorWindow : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

    // The controls the window's own code reaches, named as designed; the layout table creates
    // every control (a test finds the others by name), and the window owns them.
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QFrame* Panel1 = nullptr;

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
