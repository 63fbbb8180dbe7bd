// Construction files: layout, round trip into a layer set, and files that are not construction files.
#include "construction/construction_file.h"

#include "common/coded_string.h"
#include "construction/material.h"
#include "platform/read_error.h"

#include <gtest/gtest.h>

namespace {

using qel::ConstructionRecord;
using qel::ConstructionRow;

qel::Material library() {
    qel::Material m;
    m.NrOfMaterial = 3;
    m.Lists(-1).Name = "Luftspalt";
    m.Lists(0).Name = "Tegel";
    m.Lists(1).Name = "Mineralull";
    m.Lists(2).Name = "Betong";
    return m;
}

// Three used rows: brick 120 mm, wool 145 mm (fixed), concrete 150 mm.
ConstructionRecord threeRows() {
    ConstructionRecord r;
    r.rseState = 1;
    r.rseValue = 0.04f;
    r.rsiState = 1;
    r.rsiValue = 0.13f;
    const ConstructionRow rows[] = {
        {"Tegel", 120, 1, -1, -1, 145}, // slot 1's fields ride with row 0
        {"Mineralull", 145, 2, -1, 0, 150},
        {"Betong", 150, 0, 0, 0, 0},
    };
    for (const ConstructionRow &row : rows)
        r.rows.push_back(row);
    for (int m = 3; m < 11; ++m)
        r.rows.push_back({"-", 0, 0, 0, 0, 0});
    r.rows.push_back({"-", 0, 0, -1, 0, 0.13f}); // slot 12, the inside surface
    return r;
}

TEST(ConstructionFile, LayoutIsTheHeadAndTwelveRecords) {
    plat::BinaryWriter w;
    qel::writeConstructionRecord(w, threeRows());
    plat::BinaryWriter head;
    head.writeInt16(1);
    head.writeFloat(0.04f);
    head.writeInt16(1);
    head.writeFloat(0.13f);
    head.writeInt16(12);
    qel::WriteCodedString(head, "Tegel");
    head.writeFloat(120);
    head.writeInt16(1);
    head.writeInt16(-1);
    head.writeInt16(-1);
    head.writeFloat(145);
    EXPECT_EQ(w.bytes().substr(0, head.size()), head.bytes());
    // Records: name + 0, 4 + 2 + 2 + 2 + 4 bytes.
    size_t expected = 14;
    for (const ConstructionRow &row : threeRows().rows)
        expected += row.name.size() + 1 + 14;
    EXPECT_EQ(w.size(), expected);
}

TEST(ConstructionFile, RoundTripRestoresEveryRowAndTheSurfaceResistances) {
    plat::BinaryWriter w;
    qel::writeConstructionRecord(w, threeRows());
    plat::BinaryReader r(w.bytes());
    const ConstructionRecord back = qel::readConstructionRecord(r);
    EXPECT_EQ(back, threeRows());

    qel::LayerSlots slots{};
    slots.at(-1).Exist = 0;
    slots.at(0).nr = 2; // whatever slot 0 held before
    const std::string problem = qel::loadIntoLayerSet(back, slots, library());
    EXPECT_EQ(problem, "");
    EXPECT_EQ(slots.at(-1).Exist, -1) << "Rse comes from the file's head";
    EXPECT_FLOAT_EQ(slots.at(-1).Tjocklek, 0.04f);
    EXPECT_EQ(slots.at(12).Exist, -1);
    EXPECT_FLOAT_EQ(slots.at(12).Tjocklek, 0.13f) << "Rsi from the head too";
    EXPECT_EQ(slots.at(0).nr, 0) << "slot 0 rebuilt from row 0's name";
    EXPECT_EQ(slots.at(0).Exist, -1);
    EXPECT_FLOAT_EQ(slots.at(0).Tjocklek, 120);
    EXPECT_EQ(slots.at(1).nr, 1);
    EXPECT_EQ(slots.at(1).Editerad, -1);
    EXPECT_FLOAT_EQ(slots.at(1).Tjocklek, 145);
    EXPECT_EQ(slots.at(2).nr, 2);
    EXPECT_EQ(slots.at(3).Exist, 0);
}

TEST(ConstructionFile, UntickedSurfaceResistancesAreNotInUse) {
    ConstructionRecord rec = threeRows();
    rec.rseState = 0;
    rec.rsiState = 0;
    qel::LayerSlots slots{};
    slots.at(-1).Exist = -1;
    slots.at(12).Exist = -1;
    qel::loadIntoLayerSet(rec, slots, library());
    EXPECT_EQ(slots.at(-1).Exist, 0);
    EXPECT_EQ(slots.at(12).Exist, 0);
}

TEST(ConstructionFile, FirstRowWithAMaterialTheLibraryLacksIsReported) {
    ConstructionRecord rec = threeRows();
    rec.rows[0].name = "Granit";
    qel::LayerSlots slots{};
    const std::string problem = qel::loadIntoLayerSet(rec, slots, library());
    EXPECT_NE(problem.find("Granit"), std::string::npos);
    EXPECT_EQ(slots.at(0).Exist, 0);
}

TEST(ConstructionFile, FirstRowNamedAsTheListCutsItFindsItsMaterial) {
    qel::Material lib = library();
    lib.NrOfMaterial = 6;
    lib.Lists(3).Name = "Lightweight aggregate concrete block";
    lib.Lists(4).Name = "Autoclaved aerated concrete 400 kg/m3";
    lib.Lists(5).Name = "Autoclaved aerated concrete 500 kg/m3";
    struct Case {
        std::string name;
        int nr; // Material::kFirst - 1: not found
    };
    const Case cases[] = {
        {"Lightweight aggregate concrete block", 3},
        {"Lightweight aggregate ", 3},                         // cut to the list's 22 characters
        {"Lightweight aggregate", qel::Material::kFirst - 1},  // shorter: not a cut name
        {"Autoclaved aerated con", qel::Material::kFirst - 1}, // fits two materials
        {"Autoclaved aerated concrete 500 kg/m3", 5},
    };
    for (const Case &c : cases) {
        ConstructionRecord rec = threeRows();
        rec.rows[0].name = c.name;
        qel::LayerSlots slots{};
        slots.at(0).nr = 1;
        slots.at(0).Exist = -1;
        const std::string problem = qel::loadIntoLayerSet(rec, slots, lib);
        if (c.nr < qel::Material::kFirst) {
            EXPECT_NE(problem.find(c.name), std::string::npos) << c.name;
            EXPECT_EQ(slots.at(0).Exist, 0) << c.name;
        } else {
            EXPECT_EQ(problem, "") << c.name;
            EXPECT_EQ(slots.at(0).nr, c.nr) << c.name;
            EXPECT_EQ(slots.at(0).Exist, -1) << c.name;
            EXPECT_FLOAT_EQ(slots.at(0).Tjocklek, 120) << c.name;
        }
    }
}

TEST(ConstructionFile, LongerTailAndExtraRecordsAreIgnored) {
    plat::BinaryWriter w;
    ConstructionRecord rec = threeRows();
    qel::writeConstructionRecord(w, rec);
    std::string bytes = w.bytes();
    bytes[12] = 14; // the record count says 14
    bytes += std::string(100, '\x07');
    plat::BinaryReader r(bytes);
    EXPECT_EQ(qel::readConstructionRecord(r).rows.size(), 12u);
}

TEST(ConstructionFile, FilesThatAreNotConstructionFilesAreRefused) {
    plat::BinaryWriter w;
    qel::writeConstructionRecord(w, threeRows());
    const std::string good = w.bytes();
    std::string badState = good;
    badState[0] = 7;
    std::string negativeCount = good;
    negativeCount[12] = '\xFF';
    negativeCount[13] = '\xFF';
    for (const std::string &bytes : {good.substr(0, 40), badState, negativeCount, std::string("abc")}) {
        plat::BinaryReader r(bytes);
        EXPECT_THROW(qel::readConstructionRecord(r), plat::ReadError);
    }
}

} // namespace
