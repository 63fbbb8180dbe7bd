// The material-table editor's working table: limits, variants, the sort, and Accept keeping the layer
// types on their materials.
#include "construction/material_table_edit.h"

#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qel;
using qeltest::ScriptedPrompt;

// A library of the leading entry and the named materials.
Material library(const std::vector<std::string> &names) {
    // The leading entry sits in slot -1 and is not counted, so three names give NrOfMaterial 3 and
    // fill slots 0 to 2.
    Material m;
    m.NrOfMaterial = static_cast<std::int16_t>(names.size());
    m.Lists(-1).Name = "none";
    m.Lists(-1).Types = kNoMaterial;
    for (size_t i = 0; i < names.size(); ++i) {
        MaterialSpec &s = m.Lists(static_cast<int>(i));
        s.Name = names[i];
        s.Lambda = 0.1f * static_cast<float>(i + 1);
        // Every thickness ends in a half (10.5, 11.5, 12.5), so a loaded table shows how whole
        // millimetres are rounded.
        s.Thickness = 10.5f + static_cast<float>(i);
    }
    return m;
}

class MaterialTable : public ::testing::Test {
protected:
    MaterialTable() { prompt.okBoxesAnswerThemselves(); }
    std::vector<std::string> names() const {
        std::vector<std::string> v;
        for (const auto &e : ed.entries)
            v.push_back(e.name);
        return v;
    }

    // Members are built in the order they are declared: the program state first, then the prompt,
    // which must exist before the editor takes its services from it.
    ScopedProgramState state_;
    ScriptedPrompt prompt;
    MaterialTableEdit ed{programServices(prompt)};
};

TEST_F(MaterialTable, VariantMarksRunFromOneToH) {
    struct Case {
        const char *name, *next;
    };
    // The mark counts 1 to 9, then A to H. After H a new mark is appended instead, and an empty
    // name still gets one.
    for (const Case &c : {Case{"Brick", "Brick (1)"}, Case{"Brick (1)", "Brick (2)"},
                          Case{"Brick (9)", "Brick (A)"}, Case{"Brick (G)", "Brick (H)"},
                          Case{"Brick (H)", "Brick (H) (1)"}, Case{"X(3)", "X(4)"}, Case{"", " (1)"}})
        EXPECT_EQ(MaterialTableEdit::NextVariantName(c.name), c.next) << c.name;
}

TEST_F(MaterialTable, LoadingWholeMillimetresAndAirGapsAndAcceptWithoutChangesKeepsEverything) {
    Material lib = library({"Brick", "Gap", "Wood"});
    lib.Lists(1).Types = kNoMaterial;
    ed.Load(lib);
    ASSERT_EQ(ed.n(), 3);
    // Entries are shifted by one against the library slots, since entry 0 is the leading one:
    // entry 1 is Brick from slot 0.
    EXPECT_EQ(ed.entries[1].thickness, 10); // 10.5 to even
    EXPECT_EQ(ed.entries[2].thickness, 12); // 11.5 to even
    EXPECT_EQ(ed.entries[2].kind, kAirGap);
    // Accept returns a map from each old slot to its new one. With nothing moved, every slot from
    // -1 to 2 maps to itself.
    const auto moved = ed.Accept(lib);
    for (int i = -1; i <= 2; ++i)
        EXPECT_EQ(moved.at(i), i);
    // The gap was loaded as kNoMaterial, so Accept writes the kind back as the editor holds it.
    EXPECT_EQ(lib.Lists(1).Types, kAirGap);
    EXPECT_FLOAT_EQ(lib.Lists(0).Thickness, 10);
}

TEST_F(MaterialTable, SortIsStableByUpperCasedNameAndLayerTypesFollow) {
    Material lib = library({"b", "A", "a", "Ö", "Z"});
    ed.Load(lib);
    ed.Sort();
    // The leading entry sorts with the others; codes compare as in the files (Ö after Z).
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "a", "b", "none", "Z", "Ö"}));
    const auto moved = ed.Accept(lib);
    // "b" started in slot 0. After the sort it is entry 2, behind "A" and "a", and so lands in
    // slot 1.
    std::int16_t nr = 0; // was "b"
    bool exists = true;
    MaterialTableEdit::FollowMaterial(moved, nr, exists);
    EXPECT_EQ(nr, 1);
    EXPECT_EQ(lib.Lists(nr).Name, "b");
    EXPECT_TRUE(exists);
}

TEST_F(MaterialTable, RemovedMaterialsLeaveTheirLayerTypesAbsent) {
    Material lib = library({"Brick", "Gap", "Wood"});
    ed.Load(lib);
    ed.selected = 2; // Gap
    ASSERT_TRUE(ed.Remove());
    EXPECT_EQ(ed.entries[static_cast<size_t>(ed.selected)].name, "Wood");
    // The highest valid selection is n(), not n() - 1, because of the leading entry.
    ed.selected = ed.n();
    ASSERT_TRUE(ed.Remove());
    EXPECT_EQ(ed.selected, ed.n()) << "the new last entry";
    const auto moved = ed.Accept(lib);
    EXPECT_EQ(lib.NrOfMaterial, 1);
    // Slot 1 was Gap, which was removed, so a layer pointing there falls back to 0 and is flagged
    // as absent.
    std::int16_t gap = 1;
    bool exists = true;
    MaterialTableEdit::FollowMaterial(moved, gap, exists);
    EXPECT_EQ(gap, 0);
    EXPECT_FALSE(exists);
    // The last material stays.
    ed.selected = 1;
    // This removes Brick and leaves the leading entry alone, so the next call is refused.
    ASSERT_TRUE(ed.Remove());
    EXPECT_FALSE(ed.Remove());
    EXPECT_EQ(ed.n(), 0);
}

TEST_F(MaterialTable, CapacityLimitsAddAndVariant) {
    // With the leading entry these make 250 entries, one short of the limit.
    std::vector<std::string> many(249, "m");
    ed.Load(library(many));
    EXPECT_TRUE(ed.Add()); // the 251st material
    EXPECT_EQ(ed.n(), 250);
    // Counting the questions before and after shows that a refused Add puts up exactly one box.
    const size_t asked = prompt.asked().size();
    EXPECT_FALSE(ed.Add());
    EXPECT_EQ(prompt.asked().size(), asked + 1);
    EXPECT_FALSE(ed.Variant());
    EXPECT_EQ(ed.n(), 250);
}

TEST_F(MaterialTable, VariantCopiesBehindItsSourceAndRestoreWaitsForAccept) {
    Material lib = library({"Brick", "Wood"});
    ed.Load(lib);
    ed.selected = 1;
    ASSERT_TRUE(ed.Variant());
    EXPECT_EQ(names(), (std::vector<std::string>{"none", "Brick", "Brick (1)", "Wood"}));
    // The copy carries the slot of its source, Brick in slot 0.
    EXPECT_EQ(ed.entries[2].initial, 0);

    const Material builtIn = library({"Concrete"});
    ed.Restore(builtIn);
    EXPECT_EQ(lib.Lists(0).Name, "Brick") << "the library is untouched until Accept";
    ed.Accept(lib);
    EXPECT_EQ(lib.NrOfMaterial, 1);
    EXPECT_EQ(lib.Lists(0).Name, "Concrete");
}

TEST_F(MaterialTable, AThicknessBeyondSixteenBitsIsRefusedAndKept) {
    ed.Load(library({"Brick"}));
    ed.selected = 1;
    EXPECT_TRUE(ed.SetThickness(120.5));
    EXPECT_EQ(ed.entries[1].thickness, 120);
    // 40000 is above 32767, the largest signed 16-bit value, so the earlier 120 stays.
    EXPECT_FALSE(ed.SetThickness(40000));
    EXPECT_EQ(ed.entries[1].thickness, 120);
}

} // namespace
