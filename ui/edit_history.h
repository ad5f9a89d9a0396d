#pragma once

#include <QString>
#include <vector>

namespace tavrino::ui {

// An edit's undo and redo: one entry per edit operation, holding only the characters it removed
// and inserted, so a pasted megabyte is one entry holding its text once. Characters typed one
// after another make one entry, as do Backspaces or Deletes one after another; a move of the
// caret, a paste or an undo starts a new one.
class EditHistory {
public:
    // What made a change, for joining it to the one before.
    enum class Kind { Typing, Backspace, Delete, Other };

    // One change: at `position`, `removed` gave way to `inserted`.
    struct Change {
        qsizetype position = 0;
        QString removed;
        QString inserted;
    };

    // The caret and the selection's other end.
    struct Caret {
        qsizetype cursor = 0;
        qsizetype anchor = 0;
    };

    // Records a change made with the caret at `before`. A change that removes a selection
    // starts an entry.
    void record(const Change& change, Kind kind, Caret before, bool removesSelection);
    // The next change starts a new entry.
    void separate() { open_ = false; }
    void clear();

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < entries_.size(); }

    // The changes of the entry to take back, last first, and the caret to restore.
    struct Undo {
        std::vector<Change> changes;
        Caret caret;
    };
    Undo takeUndo();
    // The changes of the entry to make again, first first.
    std::vector<Change> takeRedo();

private:
    struct Entry {
        std::vector<Change> changes;
        Kind kind = Kind::Other;
        Caret before;
    };

    std::vector<Entry> entries_;
    std::size_t done_ = 0; // entries_[0, done_) are done; the rest can be redone
    bool open_ = false;    // the last entry takes the next change of its kind
};

} // namespace tavrino::ui
