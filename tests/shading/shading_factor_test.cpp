#include "shading/shading_factor.h"

#include "platform/binary_io.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace qel {
namespace {

ShadingFactorData named(const std::string &name, float low, float high) {
    ShadingFactorData p;
    p.Name = name;
    p.AngleLow = low;
    p.AngleHigh = high;
    return p;
}

ShadingFactor withParts(int last) {
    ShadingFactor h;
    h.Reset();
    for (int i = 1; i <= last; ++i)
        h.AddPart(named("P" + std::to_string(i), static_cast<float>(i), static_cast<float>(i + 1)));
    return h;
}

std::vector<std::string> names(const ShadingFactor &h) {
    std::vector<std::string> out;
    for (int i = 0; i <= h.NrOfPart(); ++i)
        out.push_back(h.Part.at(static_cast<size_t>(i)).Name);
    return out;
}

TEST(ShadingFactorModel, NewAndResetHorizons) {
    ShadingFactor h;
    EXPECT_EQ(h.DLL, -1);
    EXPECT_EQ(h.WorkingMode, 1);
    EXPECT_EQ(h.Actual, 0);
    EXPECT_EQ(h.NrOfPart(), 0);
    EXPECT_EQ(h.Part.size(), 1u);
    EXPECT_EQ(h.ShadingFactors(2, 5, 2), 1);
    EXPECT_EQ(h.SFT(0, 0, -100), 1);
    EXPECT_EQ(h.SkyViewTable(180, 45), 0);

    h.WorkingMode = 5;
    h.AddPart(named("Skog", -90, 0));
    h.ShadingFactors(1, 1, 1) = 0.5f;
    h.Reset();
    EXPECT_EQ(h.Name, "Horizont");
    EXPECT_EQ(h.WorkingMode, 5); // the callers switch it
    EXPECT_EQ(h.NrOfPart(), 0);
    EXPECT_EQ(h.Part.size(), 1u);
    EXPECT_EQ(h.Part[0].AngleLow, -180);
    EXPECT_EQ(h.Part[0].AngleHigh, 180);
    EXPECT_EQ(h.Part[0].TopAngleLow, 0);
    EXPECT_EQ(h.ShadingFactors(1, 1, 1), 1);
    EXPECT_EQ(h.SFT(1, 1, 0), 0);
    EXPECT_EQ(h.SkyViewTable(0, 0), 1);
    EXPECT_EQ(h.Actual, 1);
}

TEST(ShadingFactorModel, DeletingParts) {
    const struct {
        int last, del;
        std::vector<std::string> left;
    } cases[] = {
        {3, 0, {"Horizont - 0", "P1", "P2", "P3"}}, // part 0 stays
        {3, 3, {"Horizont - 0", "P1", "P2"}},
        {3, 2, {"Horizont - 0", "P1", "P3"}},
        {3, 4, {"Horizont - 0", "P1", "P2", "P3"}},
        {3, -1, {"Horizont - 0", "P1", "P2", "P3"}},
        {0, 0, {"Horizont - 0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.last) + " parts, deleting " + std::to_string(c.del));
        ShadingFactor h = withParts(c.last);
        h.DelPart(c.del);
        EXPECT_EQ(names(h), c.left);
        EXPECT_EQ(h.NrOfPart(), static_cast<int>(c.left.size()) - 1);
    }
    // A part keeps the number it was added with.
    ShadingFactor h = withParts(3);
    h.DelPart(1);
    EXPECT_EQ(h.Part[1].NSP, 2);
}

TEST(ShadingFactorModel, A258thPartIsRefusedWithNothingChanged) {
    ShadingFactor h = withParts(ShadingFactor::kLastPart);
    EXPECT_EQ(h.NrOfPart(), 256);
    EXPECT_EQ(h.Part[256].NSP, 256);
    EXPECT_THROW(h.AddPart(named("one too many", 0, 1)), vb::SubscriptOutOfRange);
    EXPECT_EQ(h.NrOfPart(), 256);
    EXPECT_EQ(h.Part.size(), 257u);
}

TEST(ShadingFactorModel, CopyIsIndependent) {
    ShadingFactor source = withParts(2);
    source.Name = "Källa";
    source.ShadingFactors(2, 3, 1) = 0.25f;
    source.SkyViewTable(10, 10) = 0.5f;
    source.Decla[8] = -0.4f;
    ShadingFactor copy = withParts(5);
    copy.CopyOf(source);
    EXPECT_EQ(names(copy), names(source));
    EXPECT_EQ(copy.ShadingFactors(2, 3, 1), 0.25f);
    EXPECT_EQ(copy.SkyViewTable(10, 10), 0.5f);
    EXPECT_EQ(copy.Decla[8], -0.4f);
    copy.Part[1].Name = "changed";
    copy.ShadingFactors(2, 3, 1) = 0.75f;
    EXPECT_EQ(source.Part[1].Name, "P1");
    EXPECT_EQ(source.ShadingFactors(2, 3, 1), 0.25f);
}

TEST(ShadingFactorModel, FactorsSpreadOverTemperatureClasses) {
    ShadingFactor h;
    for (int t = 0; t <= 2; ++t)
        for (int d = 0; d <= 5; ++d) {
            h.ShadingFactors(t, d, 2) = 0.2f; // winter
            h.ShadingFactors(t, d, 1) = 0.8f; // summer
        }
    // The same whole number of hours in every class.
    h.TempDistrube_SFT([](int dayPart, int) { return dayPart == 1 ? 3.0f : 2.0f; });
    for (int k : {-100, -61})
        EXPECT_EQ(h.SFT(1, 1, k), 0.2f) << k; // cumulative share 40/201 and below
    EXPECT_GT(h.SFT(1, 1, -60), 0.2f);
    EXPECT_LT(h.SFT(1, 1, 59), 0.8f);
    for (int k : {60, 100})
        EXPECT_EQ(h.SFT(2, 5, k), 0.8f) << k; // 161/201 and above
    // A straight blend in between: class 0 has the share 101/201.
    const float h0 = static_cast<float>(101.0 / 201.0);
    const float w = static_cast<float>((h0 - 0.2) / 0.6);
    EXPECT_NEAR(h.SFT(0, 0, 0), 0.2 * (1 - w) + 0.8 * w, 1e-6);

    ShadingFactor before = h;
    EXPECT_THROW(h.TempDistrube_SFT([](int, int) { return 0.0f; }), vb::DivisionByZero);
    EXPECT_TRUE(h == before);
}

// A part record laid out by hand: the number, the name as 2-byte codes ended by a 0 code, then the six
// angles and the four opacities as singles, bottom opacities before top ones, start before end.
std::string le16(std::int16_t v) {
    return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
}
std::string le32(float v) {
    char b[4];
    std::memcpy(b, &v, 4);
    return {b, 4};
}

TEST(ShadingFactorRecord, APartHasTheFileLayout) {
    ShadingFactorData p;
    p.NSP = 3;
    p.Name = "Ås";
    p.AngleLow = -30;
    p.AngleHigh = 45;
    p.TopAngleLow = 20;
    p.TopAngleHigh = 25;
    p.BottomAngleLow = 2;
    p.BottomAngleHigh = 4;
    p.OpacBottomAngleLow = 0.125f;
    p.OpacBottomAngleHigh = 0.25f;
    p.OpacTopAngleLow = 0.5f;
    p.OpacTopAngleHigh = 0.75f;
    const std::string expected = le16(3) + le16(29) + le16('s') + le16(0) + le32(-30) + le32(45) + le32(20) +
                                 le32(25) + le32(2) + le32(4) + le32(0.125f) + le32(0.25f) + le32(0.5f) +
                                 le32(0.75f);
    ASSERT_EQ(expected.size(), 42u + 6); // two codes and the end code
    plat::BinaryWriter out;
    p.Save(out);
    EXPECT_EQ(out.bytes(), expected);

    // Read from the hand-made bytes; the fields the record does not carry keep their values.
    ShadingFactorData back;
    back.ReflexStart = 1;
    plat::BinaryReader in(expected, "part");
    back.load(in);
    EXPECT_TRUE(in.atEnd());
    p.ReflexStart = 1;
    EXPECT_TRUE(back == p);

    // An empty name is its end code alone.
    plat::BinaryWriter empty;
    ShadingFactorData{}.Save(empty);
    EXPECT_EQ(empty.bytes(), le16(0) + le16(0) + std::string(40, '\0'));
}

// The parts an earlier version of the program wrote: the top opacities (end, start), then the bottom
// ones (end, start), then the two reflection values.
TEST(ShadingFactorRecord, APartInTheEarlierLayoutReadsIntoTheSameFields) {
    const std::string bytes = le16(3) + le16(29) + le16('s') + le16(0) + le32(-30) + le32(45) + le32(20) +
                              le32(25) + le32(2) + le32(4) + le32(0.75f) + le32(0.5f) + le32(0.25f) +
                              le32(0.125f) + le32(7) + le32(8);
    ShadingFactorData back;
    plat::BinaryReader in(bytes, "part");
    back.load(in, nullptr, {}, true);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.NSP, 3);
    EXPECT_EQ(back.BottomAngleHigh, 4);
    EXPECT_EQ(back.OpacBottomAngleLow, 0.125f);
    EXPECT_EQ(back.OpacBottomAngleHigh, 0.25f);
    EXPECT_EQ(back.OpacTopAngleLow, 0.5f);
    EXPECT_EQ(back.OpacTopAngleHigh, 0.75f);
    EXPECT_EQ(back.ReflexStart, 7);
    EXPECT_EQ(back.ReflexStop, 8);
}

TEST(ShadingFactorRecord, HasTheFixedTailAndRoundTrips) {
    ShadingFactor h = withParts(2);
    h.Name = "Horisont för byggnad";
    h.Part[2].Name = "Åsen";
    h.ShadingFactors(1, 4, 2) = 0.125f;
    h.SFT(2, 5, 100) = 0.5f;
    h.TotalCounter(2, 4, 2) = 7;
    h.ShadeCounter(1, 0, 0) = 3;
    h.SkyViewTable(360, 90) = 0.25f;
    h.LattitudeDeg = 59;
    h.Decla[4] = 0.1f;
    plat::BinaryWriter out;
    h.Save(out);
    const size_t nameBytes = 2 * (h.Name.size() - 1 + 1); // "ö" is one code
    // Each part: 42 bytes and its name's codes with the end code ("Horizont - 0", "P1", "Åsen").
    const size_t partBytes = (42 + 2 * 13) + (42 + 2 * 3) + (42 + 2 * 5);
    EXPECT_EQ(out.size(), nameBytes + 2 + 2 + 4 + partBytes + 146512);

    ShadingFactor back = withParts(10);
    plat::BinaryReader in(out.bytes(), "horizon");
    back.load(in);
    EXPECT_TRUE(in.atEnd());
    back.HorizonComponent = h.HorizonComponent;
    EXPECT_TRUE(back == h);
    EXPECT_EQ(back.Part.size(), 3u); // the earlier parts 3..10 are gone
}

} // namespace
} // namespace qel
