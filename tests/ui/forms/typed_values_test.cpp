// Typed values never end the program and a refused OK changes nothing: every number box of every window
// the main menu opens (and of the part dialogs behind the building dialog and the system dialog) takes
// numbers beyond the Single range, beyond the Double range and letters, typed key by key and left, and no
// handler lets an exception out; the window's OK then refuses it and leaves every other box of the window
// as it was (as the box's own text typed again leaves it), the typed one as typed, and the open project as
// it was. The windows are found from the menu
// table and their boxes from their forms, not listed here.
#include "common/forms/numeric_boxes.h"
#include "every_window.h"
#include "platform/qt/form.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "startup/program_state.h"
#include "support/qt_number_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace qel;

const QString kTyped[] = {"1e39", "-1e39", "1e999", "abc"};

class TypedValues : public qeltest::EveryWindow {
protected:
    // The project's inputs as a file would hold them, without its change stamp: a window that takes each
    // number as it is typed (the sun views) has the project back once its box holds its own text again.
    static std::size_t projectBytes() {
        Project &p = project();
        const auto changed = p.DataChanged;
        const double stamp = p.Pv_ChangeTime;
        p.Pv_ChangeTime = 0;
        const std::string bytes = ProjectFileBytes(openDocument().parts(), "walk.qel");
        p.DataChanged = changed;
        p.Pv_ChangeTime = stamp;
        return std::hash<std::string>{}(bytes);
    }
    // Every reachable number box of the window, each bad text typed key by key and left.
    void walk(plat::Form &form, const std::string &how) {
        NumericBoxes *boxes = findNumericBoxes(form);
        if (!boxes)
            return;
        const QPointer<plat::Form> alive(&form);
        std::vector<QPointer<QLineEdit>> reachable;
        for (const NumericBoxes::Entry &e : boxes->entries())
            if (boxes->isReachable(e.box) && !e.unused && e.box->isEnabled() && !e.box->isReadOnly())
                reachable.emplace_back(e.box);
        const std::size_t before = projectBytes();
        for (const QPointer<QLineEdit> &box : reachable) {
            if (!box || !alive || !alive->isVisible())
                break;
            const QString own = box->text();
            const std::string name = form.objectName().toStdString() + "." + box->objectName().toStdString();
            for (const QString &text : kTyped) {
                if (!box)
                    break;
                // The window as the box's own text, typed again, leaves it: a rule that works a figure
                // out afresh from any edit does so here too.
                qeltest::typeKeyByKey(box, own);
                if (!box || !alive || !alive->isVisible())
                    break;
                const std::map<QString, QString> shown = boxTexts(*boxes);
                const std::string fault = qeltest::typeKeyByKey(box, text);
                if (!fault.empty())
                    ADD_FAILURE() << how << ": " << name << " \"" << text.toStdString() << "\" ended in "
                                  << fault;
                const std::string what = how + ": " + name + " \"" + text.toStdString() + "\"";
                if (!box || !alive || !alive->isVisible())
                    break;
                if (box->text() != text) {
                    // A rule of the box may make a number of its own of it (a whole turn taken off), never
                    // one the box refuses.
                    EXPECT_FALSE(NumericBoxes::isMarked(box))
                        << what << " was rewritten to \"" << box->text().toStdString() << "\"";
                    continue;
                }
                EXPECT_TRUE(NumericBoxes::isMarked(box)) << what << " was taken";
                if (NumericBoxes::isMarked(box))
                    refusedOk(form, *boxes, box, shown, what);
            }
            if (box)
                qeltest::typeKeyByKey(box, own);
            ++boxesTyped;
        }
        EXPECT_EQ(projectBytes(), before)
            << how << ": typing into " << form.objectName().toStdString() << " changed the open project";
    }

    // The texts of the window's number boxes, by name.
    static std::map<QString, QString> boxTexts(const NumericBoxes &boxes) {
        std::map<QString, QString> texts;
        for (const NumericBoxes::Entry &e : boxes.entries())
            texts[e.box->objectName()] = e.box->text();
        return texts;
    }
    // OK with a bad text in box: refused with a message, the window open, its other boxes as they were
    // before the text was typed, the typed one as typed, and the open project unchanged.
    void refusedOk(plat::Form &form, const NumericBoxes &boxes, QLineEdit *box,
                   const std::map<QString, QString> &before, const std::string &what) {
        QAbstractButton *ok = okButton(form);
        if (!ok)
            return;
        const QPointer<plat::Form> alive(&form);
        const QString typed = box->text();
        const std::size_t project = projectBytes();
        const std::size_t told = prompt.messages.size();
        ok->click();
        QApplication::processEvents();
        ++oksRefused;
        if (!alive || !alive->isVisible()) {
            // A view whose OK only closes it (it takes each number as it is typed) says nothing and keeps
            // nothing; a dialog's OK that took the bad text would have stored it.
            EXPECT_EQ(prompt.messages.size(), told) << what << ": OK closed the window after a message";
            EXPECT_EQ(projectBytes(), project) << what << ": OK closed the window and stored it";
            return;
        }
        EXPECT_GT(prompt.messages.size(), told) << what << ": OK refused without a word";
        EXPECT_EQ(box->text(), typed) << what << ": OK rewrote the box";
        for (const auto &[name, text] : boxTexts(boxes))
            if (name != box->objectName()) {
                const auto was = before.find(name);
                // A box that shows the same quantity elsewhere shows what was typed.
                if (was != before.end() && text != typed) {
                    EXPECT_EQ(text.toStdString(), was->second.toStdString())
                        << what << ": the box " << name.toStdString() << " changed";
                }
            }
        EXPECT_EQ(projectBytes(), project) << what << ": the refused OK changed the open project";
    }

    int boxesTyped = 0;
    int oksRefused = 0;
};

TEST_F(TypedValues, NoBoxOfAnyWindowEndsTheProgram) {
    visitEveryWindow([this](plat::Form &form, const std::string &how) { walk(form, how); });
    EXPECT_TRUE(visited.count("Bygg_kon"));
    EXPECT_TRUE(visited.count("Kon_wall"));
    EXPECT_TRUE(visited.count("Kon_win"));
    EXPECT_GT(boxesTyped, 0);
    std::string names;
    for (const std::string &n : visited)
        names += n + " ";
    EXPECT_TRUE(visited.count("V_CAV"));
    EXPECT_GT(oksRefused, 0);
    std::printf("walked %zu windows, %d boxes, %d OKs refused: %s\n", visited.size(), boxesTyped, oksRefused,
                names.c_str());
}

} // namespace
