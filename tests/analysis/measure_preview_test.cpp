// What the measure editor shows beside a measure: the effect texts against this building's values, what
// the costs come to, and the entries of the place and prerequisite lists.
#include "analysis/measure_layout.h"
#include "analysis/measure_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

TotalAnalysÅtgärdClass measure(int type, int sub, const std::vector<std::string> &data) {
    TotalAnalysÅtgärdClass m;
    m.typ = static_cast<std::int16_t>(type);
    m.UnderTyp = static_cast<std::int16_t>(sub);
    for (std::size_t i = 0; i < data.size(); ++i)
        m.SetData(static_cast<int>(i) + 1, data[i]);
    return m;
}

MeasurePreviewInputs building() {
    MeasurePreviewInputs in;
    in.wallU = 0.5f;
    in.windowU = 2.0f;
    in.roofU = 0.5f;
    in.slabU = 0.3f;
    in.leaking = 0.5f;
    in.leaking2 = 0.8f;
    in.doorU = {2.0f, 3.0f, 2.0f, 2.0f};
    in.areas.Totalyta = 1000;
    return in;
}

std::string uText(const char *old, const char *now) {
    return std::string("Gammalt uvärde är ") + old + " [W/m²·°C] Nytt uvärde blir " + now + " [W/m²·°C]";
}

TEST(MeasurePreview, EnvelopeAndWindowTexts) {
    MeasurePreviewInputs in = building();
    const struct {
        int type, sub;
        std::vector<std::string> data;
        float wallU;
        std::string text;
    } cases[] = {
        // 0.8 of 0.5
        {2, 1, {"0,8"}, 0.5f, uText("0.50", "0.40")},
        // 100 mm of 0.037: R = 2.7027, 1/R = 0.370, 1 / (2.7027 + 1/0.3) = 0.166
        {2, 5, {"100"}, 0.3f, "Gammalt uvärde är 0.30 [W/m²·°C] Nytt(addera 0.370 blir 0.17 [W/m²·°C]"},
        // a factor or a layer of 0 shows 0 without a division by it
        {2, 1, {"0"}, 0.5f, uText("0.50", "0.00")},
        {2, 2, {"abc"}, 0.5f, uText("0.50", "0.00")},
        {2, 3, {"0.25"}, 0.5f, uText("0.50", "0.25")},
        {2, 6, {"1"}, 0.5f, ""},
        // roof 0.5: a layer of 0.2 in series, 1 / (5 + 2) = 0.143; 20 % better is 0.40
        {4, 2, {"0.2"}, 0.5f, uText("0.50", "0.14")},
        {4, 4, {"20"}, 0.5f, uText("0.50", "0.40")},
        // slab 0.3, half of it
        {5, 1, {"0.5"}, 0.5f, uText("0.30", "0.15")},
        // windows read the new U-value from Data(2)
        {3, 1, {"0.6", "0.9", "70"}, 0.5f, uText("2.00", "0.90")},
        {3, 2, {"0.6", "0.9", "70"}, 0.5f, ""},
    };
    for (const auto &c : cases) {
        in.wallU = c.wallU;
        TotalAnalysÅtgärdClass m = measure(c.type, c.sub, c.data);
        const std::optional<std::string> t = MeasureEffectText(m, in, {});
        ASSERT_TRUE(t.has_value()) << c.type << "." << c.sub;
        EXPECT_EQ(*t, c.text) << c.type << "." << c.sub;
    }
    // The decimal sign of the user's locale.
    TotalAnalysÅtgärdClass m = measure(2, 1, {"0.8"});
    in.wallU = 0.5f;
    EXPECT_EQ(*MeasureEffectText(m, in, NumberFormat{",", " "}), uText("0,50", "0,40"));
}

TEST(MeasurePreview, SealingAndSolarTexts) {
    const MeasurePreviewInputs in = building();
    auto sealing = [](const char *n1, const char *n2) {
        return std::string("Gammalt läckage är 0.50 [oms/tim] Nytt läckage blir ") + n1 +
               " [oms/tim] \nGammalt läckage är vid stor tempdiff 0.80 [oms/tim] Nytt läckage blir här "
               "blir " +
               n2 + " [oms/tim] ";
    };
    const struct {
        int sub;
        std::vector<std::string> data;
        std::string text;
    } cases[] = {
        {1, {"0.5"}, sealing("0.25", "0.40")},
        {2, {"0,1"}, sealing("0.40", "0.70")},
        {3, {"0.3", "0.6"}, sealing("0.30", "0.60")},
        {4, {"20"}, sealing("0.40", "0.64")},
    };
    for (const auto &c : cases) {
        TotalAnalysÅtgärdClass m = measure(16, c.sub, c.data);
        EXPECT_EQ(MeasureEffectText(m, in, {}).value_or("none"), c.text) << c.sub;
    }
    TotalAnalysÅtgärdClass other = measure(16, 5, {"1"});
    EXPECT_FALSE(MeasureEffectText(other, in, {}).has_value());

    // Cells for 10 % of 25.4 kWh/m² on 1000 m², 100 kWh per m² of cells: 25.4 m².
    MeasurePreviewInputs solar = in;
    solar.areas.lastElectricity = 25.4f;
    TotalAnalysÅtgärdClass cells = measure(14, 2, {"10"});
    EXPECT_EQ(MeasureEffectText(cells, solar, {}).value_or("none"), "Ytan blir för denna byggnad 25 m²");
    EXPECT_FLOAT_EQ(cells.ÅtgärdadArea, 25.4f);
    TotalAnalysÅtgärdClass area = measure(13, 1, {"30"});
    EXPECT_EQ(MeasureEffectText(area, solar, {}).value_or("none"), " ");
    // Types without an effect text leave the label alone.
    for (int type : {1, 6, 7, 8, 9, 10, 11, 12, 15}) {
        TotalAnalysÅtgärdClass m = measure(type, 1, {"1"});
        EXPECT_FALSE(MeasureEffectText(m, in, {}).has_value()) << type;
    }
}

TEST(MeasurePreview, DoorTextsFollowTheShares) {
    const MeasurePreviewInputs in = building();
    TotalAnalysÅtgärdClass m = measure(17, 1, {"1.2"});
    // Half the south doors: 0.5 × 1.2 + 0.5 × 2.0; the east doors untouched; the others all new.
    m.fasad = {1, 0.5f, 0, 1, 1};
    const std::array<std::string, 4> t = DoorEffectTexts(m, in, {});
    EXPECT_EQ(t[0], "Uvärde=1.60");
    EXPECT_EQ(t[1], "Uvärde=3.00");
    EXPECT_EQ(t[2], "Uvärde=1.20");
    EXPECT_EQ(t[3], "Uvärde=1.20");
    // Half the building: a quarter of the south doors.
    m.Andel = 0.5f;
    EXPECT_EQ(DoorEffectTexts(m, in, {})[0], "Uvärde=1.80");
}

TEST(MeasurePreview, CostsInKronor) {
    MeasureAreas a;
    a.Totalyta = 1500;
    TotalAnalysÅtgärdClass m = measure(7, 1, {"1"});
    const struct {
        int kind;
        float cost;
        std::string text;
    } investments[] = {
        {0, 200, ""},
        {2, 200, ""},
        // 200 kr/m² on 1500 m²
        {3, 200, "= 300.0 kkr (1500m²)"},
        // 3000 kr per dwelling of 75 m²: 20 dwellings, shown as the value
        {9, 3000, "= 3.0 kkr (20m²)"},
    };
    for (const auto &c : investments) {
        m.KostnadSort = static_cast<std::int16_t>(c.kind);
        m.kostnad = c.cost;
        EXPECT_EQ(InvestmentPreview(m, a, {}), c.text) << c.kind;
    }
    const struct {
        int kind;
        float cost;
        std::string text;
    } running[] = {
        {4, 5, ""},
        // 5 kr a month per m² on 1500 m²: 12 × 5 × 1500
        {6, 5, "= 90.0 kkr/år (1500m²)"},
        // 2 kkr a year per m² of the floor area the lighting treats
        {8, 2, "= 3000.0 kkr/år (1500m²)"},
        // a saving keeps its sign
        {5, -4, "= -6.0 kkr/år (1500m²)"},
    };
    for (const auto &c : running) {
        m.DriftKostnadSort = static_cast<std::int16_t>(c.kind);
        m.DriftKostnad = c.cost;
        EXPECT_EQ(RunningCostPreview(m, a, {}), c.text) << c.kind;
    }
    EXPECT_EQ(GroupCostPreview(m, 1, 50, a, {}), "kkr");
    EXPECT_EQ(GroupCostPreview(m, 3, 50, a, {}), "Ställkostnaden för gruppen blir 75.0 kkr (area=1500m²)");
}

TEST(MeasurePreview, PlaceAndPrerequisiteLists) {
    EXPECT_EQ(FixedPlaceTexts(2), (std::vector<std::string>{"Ingen fix placering", "Först", "Sist"}));
    EXPECT_EQ(FixedPlaceTexts(5),
              (std::vector<std::string>{"Ingen fix placering", "Först", "Sist", "Plats 2 från början",
                                        "Plats 3 från början", "Plats 4 från början", "Plats 2 från slutet",
                                        "Plats 3 från slutet", "Plats 4 från slutet"}));
    TotalAnalysClass a;
    a.ÅtgärdAt(1).Namn = "Tak";
    a.ÅtgärdAt(2).Namn = "Fönster";
    EXPECT_EQ(PrerequisiteTexts(a),
              (std::vector<std::string>{"Kan alltid utföras", "Åtgärd nr 1 är genomförd. (Tak)",
                                        "Åtgärd nr 2 är genomförd. (Fönster)"}));
}

TEST(MeasurePreview, ManualLayoutChoosesItsUnits) {
    for (int sub : {1, 2}) {
        const MeasureLayout l = MeasureInputLayout(measure(1, sub, {}));
        ASSERT_TRUE(l.known);
        ASSERT_EQ(l.inputs.size(), 3u);
        ASSERT_EQ(l.unitLists.size(), 3u);
        const char *const captions[] = {"Besparing av värme", "Besparing av el", "Besparing av fjärrkyla"};
        for (int r = 0; r < 3; ++r) {
            const MeasureInput &in = l.inputs[static_cast<std::size_t>(r)];
            EXPECT_EQ(in.caption, captions[r]);
            EXPECT_EQ(in.data, r + 1);
            const MeasureUnitList &u = l.unitLists[static_cast<std::size_t>(r)];
            EXPECT_EQ(u.row, r + 1);
            EXPECT_EQ(u.data, r + 5);
            EXPECT_EQ(u.entries, (std::vector<std::string>{"%", "MWh/år", "kWh/m².år"}));
        }
    }
    const MeasureLayout none = MeasureInputLayout(measure(1, 3, {}));
    EXPECT_FALSE(none.known);
    EXPECT_EQ(none.message, "Fel i initsiering av meny Typ =1 Undertyp =3");
}

} // namespace
} // namespace qel
