#include "ui/drop_down_list.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace tavrino::ui {

namespace {

using namespace std::chrono_literals;

// Characters typed closer together than this extend the search text.
constexpr std::chrono::milliseconds searchInterval = 500ms;

constexpr int itemHeight = 16;
constexpr int visibleItems = 8;

// The rows of the dropped-down list, at their designed height.
class ItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), itemHeight};
    }
};

std::chrono::milliseconds steadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

// A key that types a character into the search, rather than moving or opening the list.
bool typesCharacter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !event.text().isEmpty() && event.text().front().isPrint() &&
           event.key() != Qt::Key_Space && !(event.modifiers() & commands);
}

} // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent), clock_(steadyNow) {
    setItemDelegate(new ItemDelegate(this));
    setMaxVisibleItems(visibleItems);
    // A screen reader hears a list's new item where the item view's current item changes, as
    // with Qt's own type-ahead; a change of the list's index alone (an arrow key, the designed
    // search) only renames the list, which Orca leaves unspoken. The view follows every change.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        view()->setCurrentIndex(model()->index(index, modelColumn(), rootModelIndex()));
    });
}

void DropDownList::setClock(Clock clock) {
    clock_ = std::move(clock);
}

void DropDownList::keyPressEvent(QKeyEvent* event) {
    if (!typesCharacter(*event)) {
        typed_.clear(); // any other key starts the next search afresh
        QComboBox::keyPressEvent(event);
        return;
    }
    const std::chrono::milliseconds now = clock_();
    if (typed_.isEmpty() || now - lastKey_ >= searchInterval)
        typed_.clear();
    typed_ += event->text();
    lastKey_ = now;
    search(typed_);
    event->accept();
}

void DropDownList::search(const QString& typed) {
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(typed, Qt::CaseInsensitive)) {
            // Selecting the selected item again raises no change.
            setCurrentIndex(i);
            return;
        }
    }
}

} // namespace tavrino::ui
