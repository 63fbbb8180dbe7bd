// Typed values never end the program: every number box of every window the main menu opens (and of the
// part dialogs the building dialog opens) takes numbers beyond the Single range, beyond the Double range
// and letters, typed key by key and left, and no handler lets an exception out; the open project stays as
// it was. The windows are found from the menu table and their boxes from their forms, not listed here.
#include "common/forms/numeric_boxes.h"
#include "every_window.h"
#include "platform/qt/form.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "startup/program_state.h"
#include "support/qt_number_boxes.h"

#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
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
                const std::string fault = qeltest::typeKeyByKey(box, text);
                if (!fault.empty())
                    ADD_FAILURE() << how << ": " << name << " \"" << text.toStdString() << "\" ended in "
                                  << fault;
            }
            if (box)
                qeltest::typeKeyByKey(box, own);
            ++boxesTyped;
        }
        EXPECT_EQ(projectBytes(), before)
            << how << ": typing into " << form.objectName().toStdString() << " changed the open project";
    }

    int boxesTyped = 0;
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
    std::printf("walked %zu windows, %d boxes: %s\n", visited.size(), boxesTyped, names.c_str());
}

} // namespace
