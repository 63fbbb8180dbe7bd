// No number box takes a value its field's run refuses: every reachable number box of every window the main
// menu opens (and of the part dialogs behind the building dialog and the system dialog) gets the ends of
// its own range typed (its high, its low or a value just inside an open low), the window's OK is pressed
// (and the OK of the dialog behind it), and the run's own check of the open project then finds nothing it
// did not find before. What the box's range and the run's range share is not looked at: the value goes
// the way a user's goes, through whatever the window does with it. The project is put back before the next
// box, and the window is opened anew for it.
//
// A window whose OK refuses the value for a rule between its boxes (a sum, an order) stored nothing; those
// are counted and named, not failed, as are the relations the run keeps between fields (a facade's doors
// no larger than its wall) that one box's end alone breaks: neither is the box's own range. A window that
// keeps its values outside the project (a library, a climate file, the program's settings) or only shows
// or works out figures has no field of the run: its values leave the project as they found it, and those
// windows are named.
#include "common/forms/numeric_boxes.h"
#include "every_window.h"
#include "platform/qt/form.h"
#include "project/input_ranges.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace qel;

std::string number(double v) {
    std::ostringstream s;
    s.precision(15);
    s << v;
    return s.str();
}

// What the run's check of the open project names: values outside their range, and relations broken.
struct RunProblems {
    std::set<std::string> outside, relations;
};
RunProblems runProblems() {
    RunProblems found;
    for (const InputValueProblem &p : InputsOutOfRange(InputSourcesOf(openDocument())))
        found.outside.insert(p.text());
    for (const InputValueProblem &p : InputRelationsBroken(project()))
        found.relations.insert(p.text());
    return found;
}

class BoxesWithinRunRanges : public qeltest::EveryWindow {
protected:
    // A box as the first walk found it: the way in to its window, the window, and its place among the
    // window's declared boxes.
    struct Box {
        std::size_t way;
        std::string form;
        std::size_t entry;
        std::string name;
        InputRange range;
    };

    void SetUp() override {
        EveryWindow::SetUp();
        if (HasFatalFailure())
            return;
        stopOnFailure = false;
        start = WholeCopyOfProject(openDocument());
        startBytes = projectBytes();
        startProblems = runProblems();
        for (plat::Form *f : shownForms())
            keep.insert(f);
    }

    // The project's inputs as a file holds them, without its change stamp.
    static std::string projectBytes() {
        Project &p = project();
        const auto changed = p.DataChanged;
        const double stamp = p.Pv_ChangeTime;
        p.Pv_ChangeTime = 0;
        std::string bytes = ProjectFileBytes(openDocument().parts(), "walk.qel");
        p.DataChanged = changed;
        p.Pv_ChangeTime = stamp;
        return bytes;
    }

    // The project as the walk began, taken over as a read takes over a file's.
    void putProjectBack() {
        const auto copy = WholeCopyOfProject(*start);
        ProjectFileSession session = openProjectSession();
        CommitProject(session, *copy);
        if (session.restartAirHandling)
            session.restartAirHandling();
        project().DataChanged = 0;
        ASSERT_EQ(projectBytes(), startBytes) << "the project could not be put back";
    }

    void closeWindows() {
        closeAllBut(keep);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The reachable number boxes of the windows the ways in open, each with the first way that shows it.
    std::vector<Box> findBoxes(const std::vector<WayIn> &ways, const std::set<std::string> &groups) {
        std::vector<Box> found;
        std::set<std::string> seen;
        for (std::size_t w = 0; w < ways.size(); ++w) {
            if (!groups.count(groupOf(ways[w].how)))
                continue;
            ways[w].walk([&](plat::Form &form, const std::string &) {
                const std::string name = form.objectName().toStdString();
                if (!seen.insert(name).second)
                    return;
                NumericBoxes *boxes = findNumericBoxes(form);
                if (!boxes)
                    return;
                for (std::size_t i = 0; i < boxes->entries().size(); ++i) {
                    const NumericBoxes::Entry &e = boxes->entries()[i];
                    if (boxes->isReachable(e.box) && !e.unused && e.box->isEnabled() && !e.box->isReadOnly())
                        found.push_back(
                            {w, name, i,
                             name + "." + e.box->objectName().toStdString() + " (" + e.name() + ")",
                             e.range});
                }
            });
            closeWindows();
        }
        return found;
    }

    // The ends of a box's range a user can type: its high, and its low or a value just inside an open one
    // (a thousandth, as a run's lowest value of a quantity is seldom that near).
    static std::vector<std::string> endsOf(const InputRange &r) {
        const double step = std::min(1e-3, (r.high - r.low) / 2);
        return {number(r.high), number(r.lowOpen ? r.low + step : r.low)};
    }

    // As a user pastes text into the box: the box entered, its text selected and replaced in one edit, then
    // left. (Typed key by key, a window that shows each value as it takes it would rewrite a box without
    // the focus a user's box has between the keys.)
    static void paste(QLineEdit *box, const QString &text) {
        auto key = [box](int code, Qt::KeyboardModifiers modifiers, const QString &typed) {
            QKeyEvent press(QEvent::KeyPress, code, modifiers, typed);
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, code, modifiers, typed);
            QApplication::sendEvent(box, &release);
        };
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &in);
        key(Qt::Key_A, Qt::ControlModifier, {});
        key(Qt::Key_unknown, Qt::NoModifier, text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
        QApplication::processEvents();
    }

    // The box gets text, its window's OK is pressed and then the OK of every window behind it that the
    // way in opened; then the run's check.
    void tryEnd(const WayIn &way, const Box &b, const std::string &text) {
        putProjectBack();
        if (HasFatalFailure())
            return;
        visited.clear();
        enum class Outcome { NotFound, Taken, Refused, NoOk } outcome = Outcome::NotFound;
        std::string refusal;
        way.walk([&](plat::Form &form, const std::string &) {
            if (outcome != Outcome::NotFound || form.objectName().toStdString() != b.form)
                return;
            NumericBoxes *boxes = findNumericBoxes(form);
            if (!boxes || b.entry >= boxes->entries().size())
                return;
            QLineEdit *box = boxes->entries()[b.entry].box;
            if (!boxes->isReachable(box))
                return;
            paste(box, QString::fromStdString(text));
            QAbstractButton *ok = okButton(form);
            if (!ok) {
                outcome = Outcome::NoOk;
                return;
            }
            const QPointer<plat::Form> alive(&form);
            const std::string asked = pressOk(*ok);
            if (alive && alive->isVisible()) {
                outcome = Outcome::Refused;
                refusal = asked;
            } else {
                outcome = Outcome::Taken;
            }
        });
        if (outcome == Outcome::Taken)
            okBehind(b);
        closeWindows();
        if (outcome != Outcome::NotFound)
            ++opened[b.form];
        switch (outcome) {
        case Outcome::NotFound:
            // The main window's menu follows its activation; an entry it hides for a moment loses a box
            // here, not its window (see walkGroups).
            lost.push_back(b.name + " \"" + text + "\" through " + way.how);
            return;
        case Outcome::Refused:
            refusals.push_back(b.name + " \"" + text + "\": " + refusal.substr(0, 160));
            return;
        case Outcome::NoOk:
            ++withoutOk;
            break;
        case Outcome::Taken:
            ++taken;
            break;
        }
        if (projectBytes() == startBytes) {
            unchanged.push_back(b.name + " \"" + text + "\"");
            return;
        }
        changed.insert(b.form);
        const RunProblems now = runProblems();
        std::string added;
        for (const std::string &p : now.outside)
            if (!startProblems.outside.count(p))
                added += "\n    " + p;
        for (const std::string &p : now.relations)
            if (!startProblems.relations.count(p)) {
                relations.push_back(b.name + " \"" + text + "\": " + p);
                break;
            }
        EXPECT_EQ(added, "") << way.how << ": " << b.name << " takes \"" << text << "\" under "
                             << b.range.rangeText() << ", and the run then refuses:";
    }

    // The dialogs behind the box's window that the way in opened store what it handed them: their OK.
    void okBehind(const Box &b) {
        for (plat::Form *f : shownForms()) {
            if (keep.count(f) || !f->isVisible())
                continue;
            QAbstractButton *ok = okButton(*f);
            if (!ok)
                continue;
            const QPointer<plat::Form> alive(f);
            const std::string asked = pressOk(*ok);
            if (alive && alive->isVisible())
                refusals.push_back(b.name + ": " + f->objectName().toStdString() + "'s OK refused: " + asked);
        }
    }

    // Presses OK as a user who agrees to every question. A window that comes up modal to ask more (a
    // choice of mends) is closed as by a user who declines. What was asked, the first message or window,
    // or nothing.
    std::string pressOk(QAbstractButton &ok) {
        std::set<const QWidget *> before;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                before.insert(w);
        std::string asked;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || before.count(modal))
                return;
            before.insert(modal);
            if (asked.empty())
                asked = "the window " + modal->objectName().toStdString() + " asked";
            if (auto *d = qobject_cast<QDialog *>(modal))
                d->reject();
            else
                modal->close();
        });
        const std::size_t told = prompt.messages.size();
        watch.start();
        prompt.agree = true;
        ok.click();
        QApplication::processEvents();
        prompt.agree = false;
        watch.stop();
        if (prompt.messages.size() > told)
            asked = prompt.messages[told].text.substr(0, 160);
        return asked;
    }

    // The group of windows a way in belongs to, so that the groups run as cases of their own.
    static std::string groupOf(const std::string &how) {
        if (how == "MNUBuilding_kon" || how.rfind("Bygg_kon.", 0) == 0)
            return "building";
        if (how == "MNUVkv" || how.rfind("V_VAL.", 0) == 0)
            return "air";
        return "other";
    }

    void walkGroups(const std::set<std::string> &groups) {
        const std::vector<WayIn> ways = waysIn();
        const std::vector<Box> boxes = findBoxes(ways, groups);
        for (const Box &b : boxes)
            for (const std::string &text : endsOf(b.range)) {
                tryEnd(ways[b.way], b, text);
                if (HasFatalFailure())
                    return;
            }
        putProjectBack();
        std::string out;
        for (const std::string &r : refusals)
            out += "\n  " + r;
        for (const std::string &r : relations)
            out += "\n  then a relation broken: " + r;
        std::string elsewhere;
        for (const std::string &f : unchanged)
            elsewhere += "\n  " + f;
        std::set<std::string> none;
        for (const Box &b : boxes)
            if (!changed.count(b.form))
                none.insert(b.form);
        std::string noneText;
        for (const std::string &f : none)
            noneText += " " + f;
        std::printf("%zu boxes: %d values taken, %d in windows without OK; %zu OKs refused by a rule between "
                    "boxes:%s\ntaken and changed nothing in the project:%s\nwindows whose values changed "
                    "nothing in the project:%s\n",
                    boxes.size(), taken, withoutOk, refusals.size(), out.c_str(), elsewhere.c_str(),
                    noneText.c_str());
        for (const std::string &l : lost)
            std::printf("not opened again: %s\n", l.c_str());
        for (const Box &b : boxes)
            if (!opened[b.form]++)
                ADD_FAILURE() << b.form << " never opened again";
        EXPECT_FALSE(boxes.empty());
        EXPECT_GT(taken, 0);
    }

    std::unique_ptr<ProjectDocument> start;
    std::string startBytes;
    RunProblems startProblems;
    std::set<const QWidget *> keep;
    int taken = 0;
    int withoutOk = 0;
    std::vector<std::string> refusals;
    std::vector<std::string> relations; // a box's end alone breaks a relation with another field
    std::vector<std::string> lost;      // boxes whose window did not open again
    std::map<std::string, int> opened;  // the times a window opened again for a box
    std::vector<std::string> unchanged; // the value taken left the project as it was
    std::set<std::string> changed;      // the windows a value of which changed the project
};

TEST_F(BoxesWithinRunRanges, TheBuildingDialogAndItsParts) {
    walkGroups({"building"});
}

TEST_F(BoxesWithinRunRanges, TheAirSystemAndItsParameters) {
    walkGroups({"air"});
}

TEST_F(BoxesWithinRunRanges, EveryOtherWindow) {
    walkGroups({"other"});
}

} // namespace
