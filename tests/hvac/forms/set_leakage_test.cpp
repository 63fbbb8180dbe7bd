// The leakage-description list window over a drawing.
#include "hvac/forms/set_leakage.h"

#include "construction/qel_arch_file.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/qt_kept_pictures.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace qel;

// The user answers yes to the deletion's question.
bool answerYes(const std::string &) {
    return true;
}

// Entries are counted from 1, so both arrays get six slots for five items and slot 0 stays unused.
// An entry's second value is twice its first (L4 holds 0.4 and 0.8), which keeps them all valid
// until a test types something larger into the first.
std::unique_ptr<QELArchFile> drawingWithFive() {
    auto d = std::make_unique<QELArchFile>();
    d->LeakageNr = 5;
    d->Leakage.resize(6);
    for (int i = 1; i <= 5; ++i)
        d->Leakage[static_cast<size_t>(i)] = {static_cast<std::int16_t>(i), "L" + std::to_string(i),
                                              0.1f * static_cast<float>(i), 0.2f * static_cast<float>(i)};
    d->ConstructNr = 5;
    d->Construct.resize(6);
    // References count from 0 while entries count from 1: construction 4 holds 3, which means L4.
    for (int i = 1; i <= 5; ++i)
        d->Construct[static_cast<size_t>(i)].LeakageRef = static_cast<std::int16_t>(i - 1);
    // Overwrites the 4 the loop has just put here, so no construction uses L5.
    d->Construct[5].LeakageRef = -1; // none
    return d;
}

TEST(SetLeakageWindow, DeleteRenumbersOnlyWhenSaved) {
    ScopedProgramState state;
    createProgramSettings();
    auto d = drawingWithFive();
    int changed = 0;
    // Opens on entry 3. The first callback marks the results for refresh, the second counts stores
    // that changed the drawing, and the last answers the deletion's question.
    SetLeakage w(
        *d, 3, popt().Language(), programServices(), [] { projectGlobals().ResultsRefresh = 1; },
        [&] { ++changed; }, answerYes);
    EXPECT_EQ(w.ctl<plat::TextBox>("Namn")->text().toStdString(), "L3");
    // Only the window's own copy loses L3. The shown position stays 3, so L4 moves up into it.
    w.DelFasade_Click();
    EXPECT_EQ(w.ctl<plat::TextBox>("Namn")->text().toStdString(), "L4"); // the new third
    EXPECT_EQ(d->LeakageNr, 5);                                          // the drawing waits for a save
    ASSERT_TRUE(w.StorIt_Click());
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(d->LeakageNr, 4);
    EXPECT_EQ(d->Leakage[3].Name, "L4");
    // Constructions: L1 -> 1, L2 -> 2, the deleted L3 -> 1, L4 -> 3, none stays none.
    const int refs[] = {0, 1, 0, 2, -1};
    // The expected references count from 0 as well: construction 4 pointed at L4 with 3 and must
    // now hold 2, the third entry.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(d->Construct[static_cast<size_t>(i)].LeakageRef, refs[i - 1]) << i;
}

TEST(SetLeakageWindow, EveryEntryIsCheckedAndCancelLeavesTheDrawing) {
    ScopedProgramState state;
    createProgramSettings();
    auto d = drawingWithFive();
    // A separate copy taken before any window opens, so the later comparison does not follow edits
    // to the drawing.
    const QELArchFile before = *d;
    int changed = 0;
    {
        // The inner scope destroys this window before the drawing is compared and a second window
        // opens on it.
        SetLeakage w(
            *d, 1, popt().Language(), programServices(), [] { projectGlobals().ResultsRefresh = 1; },
            [&] { ++changed; }, answerYes);
        // The list counts from 0, so index 3 is L4, whose values are 0.4 and 0.8.
        w.ctl<plat::ComboBox>("DataLista")->setListIndex(3);
        w.DataLista_Click();
        w.ctl<plat::TextBox>("leaking")->setText("5"); // above its 20 K value
        EXPECT_TRUE(w.ctl<plat::Label>("Errortext")->isVisibleTo(&w));
        w.ctl<plat::ComboBox>("DataLista")->setListIndex(0);
        w.DataLista_Click();
        // The new entry is shown at once, which leaves the faulty L4 out of sight when the store
        // is tried.
        w.AddFasade_Click();
        EXPECT_EQ(w.ctl<plat::TextBox>("Namn")->text().toStdString(), "New Leakage Ref");
        // The invalid fourth is found although the first is shown; nothing is written.
        EXPECT_FALSE(w.StorIt_Click());
        EXPECT_EQ(w.ctl<plat::TextBox>("Namn")->text().toStdString(), "L4");
        w.store_Click();
        EXPECT_EQ(changed, 0);
        w.ctl<plat::CommandButton>("Cancel")->click();
    }
    EXPECT_EQ(d->LeakageNr, before.LeakageNr);
    EXPECT_EQ(d->Leakage[4], before.Leakage[4]);

    SetLeakage w(
        *d, 1, popt().Language(), programServices(), [] { projectGlobals().ResultsRefresh = 1; }, [] {},
        answerYes);
    // Adds to the window's copy, which starts with the drawing's five entries, until it is full.
    while (w.copy().count() < LeakageListCopy::kMaxEntries)
        w.AddFasade_Click();
    // One more addition at the limit must leave the list as long as it was.
    w.AddFasade_Click();
    EXPECT_EQ(w.ctl<plat::ComboBox>("DataLista")->ListCount(), 255);
}

TEST(SetLeakageWindow, TheDiagramFollowsTheShownValues) {
    ScopedProgramState state;
    createProgramSettings();
    auto d = drawingWithFive();
    SetLeakage w(
        *d, 2, popt().Language(), programServices(), [] { projectGlobals().ResultsRefresh = 1; }, [] {},
        answerYes);
    auto *picture = w.findChild<plat::PictureBox *>(QStringLiteral("leakv"));
    ASSERT_NE(picture, nullptr);
    // 0.2 and 0.4: the curve reaches about 0.5 at -30 °C, so the axis runs to 1 in steps of 0.1.
    EXPECT_DOUBLE_EQ(picture->canvas().scaleTop(), 1.2);
    EXPECT_FALSE(w.ctl<plat::Label>("Errortext")->isVisibleTo(&w));
    w.ctl<plat::TextBox>("leakfakt")->setText("40");
    EXPECT_DOUBLE_EQ(picture->canvas().scaleTop(), 120); // the value at -30 °C is about 52: top 100
    // Kept while the values are still valid, to compare with the picture after the faulty edit.
    const QImage drawn = picture->image();
    w.ctl<plat::TextBox>("leaking")->setText("50"); // more at equal temperatures than at 20 K
    EXPECT_TRUE(w.ctl<plat::Label>("Errortext")->isVisibleTo(&w));
    EXPECT_NE(picture->image(), drawn) << "the picture is cleared";
}

TEST(SetLeakageWindow, OkRefreshesTheResultsEvenWhenRefusedAndClosesWhenStored) {
    ScopedProgramState state;
    createProgramSettings();
    auto d = drawingWithFive();
    SetLeakage w(
        *d, 1, popt().Language(), programServices(), [] { projectGlobals().ResultsRefresh = 1; }, [] {},
        answerYes);
    w.show();
    int closed = 0;
    QObject::connect(&w, &plat::Form::unloaded, [&] { ++closed; });
    w.ctl<plat::TextBox>("leaking")->setText("5");
    // Cleared after the opening and the edit, so the 1 expected below can only come from the
    // store.
    projectGlobals().ResultsRefresh = 0;
    w.store_Click(); // refused, yet the results refresh
    EXPECT_EQ(projectGlobals().ResultsRefresh, 1);
    EXPECT_EQ(closed, 0);
    // Back under the entry's 20 K value of 0.2, so this store is accepted and the window closes.
    w.ctl<plat::TextBox>("leaking")->setText("0.1");
    w.store_Click();
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(d->Leakage[1].Data1, 0.1f);
}

TEST(SetLeakageWindow, LooksLikeAWorkingWindow) {
    ScopedProgramState state;
    createProgramSettings();
    auto d = drawingWithFive();
    SetLeakage w(
        *d, 3, popt().Language(), programServices(), [] { projectGlobals().ResultsRefresh = 1; }, [] {},
        answerYes);
    // The controls count as visible only once their window is shown.
    w.show();
    QApplication::processEvents();
    std::vector<QWidget *> shown;
    // Only direct children are taken: their geometry is in the window's own coordinates, and a
    // nested control would always overlap its container.
    for (QWidget *c : w.findChildren<QWidget *>())
        if (c->isVisible() && c->parentWidget() == &w)
            shown.push_back(c);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(w.rect().contains(shown[i]->geometry())) << shown[i]->objectName().toStdString();
        // Starting at i + 1 compares each pair once and no control with itself; four controls give
        // six pairs.
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->objectName().toStdString() << " / " << shown[j]->objectName().toStdString();
    }
    qeltest::keepPicture(w, "qel_set_leakage");
}

} // namespace
