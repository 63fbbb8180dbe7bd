// The drawn wall: its parts and layers, copying, the drawing and picking a layer.
#include "construction/uvalue_class.h"

#include "common/recording_canvas.h"
#include "construction/material.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

namespace {

using qel::UValue_Class;

// Checks the drawn wall from its data to the screen and back. A UValue_Class holds parts, each
// with a layer count and a table of layers that reaches beyond that count. DrawWall scales a part
// by its total thickness and draws the layers with a numbered band below, and layerAt turns a
// point in those same coordinates back into a layer index, so the two must agree on the geometry.
TEST(DrawnWall, NewWallHasOnePartOfFourStandardLayers) {
    UValue_Class w;
    EXPECT_EQ(w.NrOfPart, 1);
    // Part 0 is shown as number 1, while layer 3 is shown with its own index.
    EXPECT_EQ(w.PartName(0), "FasadDel 1");
    EXPECT_EQ(w.NrOfLayer(0), 4);
    EXPECT_EQ(w.LayerName(0, 3), "Skickt 3");
    EXPECT_EQ(w.LayerPattern(0, 0), 3);
    EXPECT_EQ(w.LayerBaseColor(0, 0), 65535);
    EXPECT_EQ(w.LayerFrontColor(0, 0), 0);
    EXPECT_EQ(w.LayerThickness(0, 0), 100);
    EXPECT_EQ(w.LayerLambda(0, 0), 1.0f);
    EXPECT_EQ(w.LayerStdNr(0, 0), UValue_Class::kNoMaterial);
    // Layer 4 is above the count but inside the table, so it reads empty instead of throwing.
    EXPECT_EQ(w.LayerName(0, 4), "");
    EXPECT_THROW(w.LayerName(256, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(w.setNrOfLayer(-1, 2), vb::SubscriptOutOfRange);
}

TEST(DrawnWall, CopyKeepsTheDestinationsMaterialNumbersAndWhatLiesBeyondTheCounts) {
    qel::Material lib;
    lib.NrOfMaterial = 1;
    lib.Lists(0) = {"Wool", 0.037f, 0, 95, 6, 1, 2};
    UValue_Class source;
    source.SetMaterial(0, 1, 0, lib);
    EXPECT_EQ(source.LayerName(0, 1), "Wool");
    EXPECT_EQ(source.LayerStdNr(0, 1), 0);
    UValue_Class dest;
    // The source has 0 here, so a 7 that survives proves the number is not copied.
    dest.layer(0, 1).StdNr = 7;
    // Raised to 6 so that layer 5 can be named. The copy brings the count back to 4 without
    // erasing that name.
    dest.setNrOfLayer(0, 6);
    dest.layer(0, 5).Name = "kept";
    dest.CopyOf(source);
    EXPECT_EQ(dest.LayerName(0, 1), "Wool");
    EXPECT_EQ(dest.LayerThickness(0, 1), 95);
    EXPECT_EQ(dest.LayerStdNr(0, 1), 7);
    EXPECT_EQ(dest.NrOfLayer(0), 4);
    EXPECT_EQ(dest.LayerName(0, 5), "kept");
}

// Thickness is in millimetres: 50 mm is 0.05 m, and 0.04 / 0.05 = 0.8.
TEST(DrawnWall, LayerUValueIsLambdaOverThickness) {
    EXPECT_DOUBLE_EQ(qel::layerUValue(0.04, 50), 0.8);
    EXPECT_DOUBLE_EQ(qel::layerUValue(1.0, 100), 10);
    EXPECT_GT(qel::layerUValue(1.0, 0), 1e27) << "no error for a thickness of 0";
}

TEST(DrawnWall, DrawingPutsLayersSideBySideAndNumbersBelow) {
    UValue_Class w;
    w.setNrOfLayer(0, 2);
    w.layer(0, 1).Thickness = 300; // total 400 mm
    qel::RecordingCanvas c(400, 300);
    ASSERT_TRUE(qel::DrawWall(c, w, 0, 300, 300));
    // A margin of a tenth of the 400 mm on either side: 40 + 400 + 40 = 480.
    EXPECT_DOUBLE_EQ(c.scaleLeft(), -40);
    EXPECT_DOUBLE_EQ(c.scaleWidth(), 480);
    std::vector<std::vector<double>> outlines;
    std::vector<std::string> numbers;
    for (const qel::CanvasCall &call : c.calls()) {
        // Filled boxes are skipped; the unfilled ones are the layer outlines, in drawing order.
        if (call.op == "box" && !call.filled)
            outlines.push_back(call.args);
        if (call.op == "text")
            numbers.push_back(call.text);
    }
    ASSERT_EQ(outlines.size(), 2u);
    const std::vector<double> expected[2] = {{0, 100, 100, 15}, {100, 100, 400, 15}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(outlines[i][k], expected[i][k], 1e-6) << i << " " << k;
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2"}));

    // Picking: on the wall by the layers' edges, on the band by the equal cells, nothing between.
    EXPECT_EQ(qel::layerAt(w, 0, 150, 50), 1);
    EXPECT_EQ(qel::layerAt(w, 0, 150, 5), 0) << "cells of 200 on the number band";
    // A height of 15 is the wall's lower edge, which already counts as outside it.
    EXPECT_EQ(qel::layerAt(w, 0, 150, 15), -1);
}

TEST(DrawnWall, PartWithoutThicknessDrawsNothing) {
    UValue_Class w;
    // A count alone gives the layers of part 1 no thickness, so there is no total to scale by, and
    // even the number band picks nothing.
    w.setNrOfLayer(1, 3);
    qel::RecordingCanvas c(400, 300);
    EXPECT_FALSE(qel::DrawWall(c, w, 1, 300, 300));
    EXPECT_EQ(qel::layerAt(w, 1, 0, 5), -1);
}

} // namespace
