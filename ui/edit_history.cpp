#include "ui/edit_history.h"

namespace tavrino::ui {

namespace {

// Joins a change to the one made just before it where the two are one run of the same keys:
// characters typed one after another, or Backspaces or Deletes.
bool merge(EditHistory::Change& previous, const EditHistory::Change& change,
           EditHistory::Kind kind) {
    using Kind = EditHistory::Kind;
    if (kind == Kind::Typing && previous.removed.isEmpty() && change.removed.isEmpty() &&
        previous.position + previous.inserted.size() == change.position) {
        previous.inserted += change.inserted;
        return true;
    }
    if (!previous.inserted.isEmpty() || !change.inserted.isEmpty())
        return false;
    if (kind == Kind::Backspace && change.position + change.removed.size() == previous.position) {
        previous.removed.prepend(change.removed);
        previous.position = change.position;
        return true;
    }
    if (kind == Kind::Delete && change.position == previous.position) {
        previous.removed += change.removed;
        return true;
    }
    return false;
}

} // namespace

void EditHistory::record(const Change& change, Kind kind, Caret before, bool removesSelection) {
    entries_.resize(done_); // a new change drops what could be redone
    const bool joins = open_ && !entries_.empty() && !removesSelection && kind != Kind::Other &&
                       entries_.back().kind == kind;
    if (!joins)
        entries_.push_back({{change}, kind, before});
    else if (!merge(entries_.back().changes.back(), change, kind))
        entries_.back().changes.push_back(change);
    done_ = entries_.size();
    open_ = kind != Kind::Other;
}

void EditHistory::clear() {
    entries_.clear();
    done_ = 0;
    open_ = false;
}

EditHistory::Undo EditHistory::takeUndo() {
    open_ = false;
    const Entry& entry = entries_[--done_];
    return {{entry.changes.rbegin(), entry.changes.rend()}, entry.before};
}

std::vector<EditHistory::Change> EditHistory::takeRedo() {
    open_ = false;
    return entries_[done_++].changes;
}

} // namespace tavrino::ui
