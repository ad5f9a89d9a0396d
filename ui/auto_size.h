#pragma once

#include <QObject>

class QWidget;

namespace tavrino::ui {

// Keeps a window's client area at the bounding box of its visible children: refits when a
// child is shown, hidden, moved or resized, and fixes the size so the user cannot change it.
class AutoSize : public QObject {
public:
    explicit AutoSize(QWidget& window);

    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool fitting_ = false;
};

} // namespace tavrino::ui
