#pragma once

#include <QComboBox>
#include <chrono>
#include <functional>

namespace tavrino::ui {

// A list the user can only pick from, with the designed keyboard search: typed characters
// select the first item, from the top, whose text begins with the characters typed less than
// half a second apart. A search that finds the selected item, or none, changes nothing.
class DropDownList : public QComboBox {
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::milliseconds()>;

    explicit DropDownList(QWidget* parent);

    // Where the search takes the time of a key from; a steady clock unless replaced.
    void setClock(Clock clock);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void search(const QString& typed);

    Clock clock_;
    QString typed_;
    std::chrono::milliseconds lastKey_{};
};

} // namespace tavrino::ui
