#pragma once
// What the construction editor and the facade-type editor share: a working copy of one entry of a
// drawing list (entries 1..count), the question about unsaved edits when another entry is chosen, and
// the write that leaves the stored entry its own number.
#include "common/prompt.h"
#include "common/services.h"
#include "construction/qel_arch_file.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qel::drawing {

template <typename Data> class DrawingListEdit {
public:
    // The entry the working copy was read from and is written to; 0 or less: none.
    int IndexToEdit = 0;
    Data working;

    bool NoChanges() const {
        if (!chosen())
            return true;
        Data stored = list_[static_cast<size_t>(IndexToEdit)];
        stored.MyNr = working.MyNr;
        return stored == working;
    }

protected:
    // The entries are drawing.*list, drawing.*count of them; stamp renews the project's change stamp, it
    // runs on every accepted write.
    DrawingListEdit(QELArchFile &drawing, std::vector<Data> QELArchFile::*list,
                    std::int16_t QELArchFile::*count, Services services, std::function<void()> stamp)
        : d_(drawing), services_(services), stamp_(std::move(stamp)), list_(drawing.*list),
          count_(drawing.*count) {}

    bool chosen() const { return IndexToEdit >= 1 && IndexToEdit <= count_; }

    // Shows entry n, asking first (language text `question`) whether to keep the edits of the one shown;
    // false, showing nothing new, when n is no entry.
    bool show(int n, int question) {
        if (n < 1 || n > count_)
            return false;
        if (oldIndexToEdit_ >= 0 && !NoChanges() &&
            services_.prompt().messageBox(services_.text(question), MsgButtons::YesNo, MsgIcon::None,
                                          services_.text(4043)) == MsgResult::Yes)
            write();
        IndexToEdit = oldIndexToEdit_ = n;
        working = list_.at(static_cast<size_t>(n));
        return true;
    }

    // True while an entry is shown; else the user is told (language text `nothingChosen`).
    bool chosenOrTell(int nothingChosen) {
        if (chosen())
            return true;
        services_.prompt().messageBox(services_.text(nothingChosen));
        return false;
    }

    // Writes the working copy over the entry shown, which keeps its own number.
    void write() {
        Data &stored = list_[static_cast<size_t>(IndexToEdit)];
        const std::int16_t keep = stored.MyNr;
        stored = working;
        stored.MyNr = keep;
        stamp_();
    }

    // After an append that gave entry n: true, with the stamp renewed; false, with the user told (language
    // text `full`), when the list was full (n 0).
    bool appended(int n, int full) {
        if (n == 0) {
            services_.prompt().messageBox(services_.text(full));
            return false;
        }
        stamp_();
        return true;
    }

    bool askDelete(const std::string &question) {
        return services_.prompt().messageBox(question, MsgButtons::YesNo, MsgIcon::None,
                                             services_.text(4050)) == MsgResult::Yes;
    }

    // After a delete: the stamp renewed, and the next entry shown without the question.
    void deleted() {
        stamp_();
        oldIndexToEdit_ = -1;
    }

    QELArchFile &d_;
    Services services_;
    std::function<void()> stamp_;

private:
    std::vector<Data> &list_;
    const std::int16_t &count_;
    int oldIndexToEdit_ = -1;
};

} // namespace qel::drawing
