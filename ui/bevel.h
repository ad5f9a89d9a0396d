#pragma once

#include "design/layout.h"

#include <QWidget>

namespace tavrino::ui {

// A lowered frame drawn on the window: a box, or only its top line. It takes no input.
class Bevel : public QWidget {
    Q_OBJECT

public:
    Bevel(design::BevelShape shape, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    design::BevelShape shape_;
};

} // namespace tavrino::ui
