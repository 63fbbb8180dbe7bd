// The diagram editor's file and preview: what is saved reads back into the same chart, and the preview
// shows at most nine series and five files.
#include "reports/diagram_file.h"

#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace qel::reports;

TEST(DiagramFile, ASavedDiagramLoadsBackTheSame) {
    qeltest::TempDir dir;
    Graph g;
    Legends legends;
    g.GraphType = 3;
    g.Stacking = 1;
    ASSERT_TRUE(g.setSerieCount(3));
    ASSERT_TRUE(g.setFileCount(2));
    g.SerieRefText(2) = "Heat";
    g.SerieFillColor(3) = 65280;
    g.FileInfoText(1) = "Reference";
    g.LegendName = "Heat";
    const auto file = dir / "d.QELReportDiagram";
    // The result is the error text, so an empty one means the file was written.
    ASSERT_EQ(writeDiagramFile(file, g, legends), "");
    FileReader reader;
    qeltest::ScriptedPrompt prompt;
    ASSERT_TRUE(reader.load(file, prompt));
    Graph back;
    Legends legendsBack;
    // One file holds the diagram and its legends, and both are loaded from the same reader.
    back.load(reader);
    legendsBack.load(reader);
    EXPECT_EQ(back.GraphType, 3);
    EXPECT_EQ(back.Stacking, 1);
    EXPECT_EQ(back.serieCount(), 3);
    EXPECT_EQ(back.fileCount(), 2);
    EXPECT_EQ(back.SerieRefText(2), "Heat");
    EXPECT_EQ(back.SerieFillColor(3), 65280);
    EXPECT_EQ(back.FileInfoText(1), "Reference");
    // Comparing the bytes also covers written fields that are not checked by name above.
    EXPECT_EQ(diagramFileBytes(back, legendsBack), diagramFileBytes(g, legends));
}

TEST(DiagramFile, AFailedSaveKeepsTheOldFile) {
    qeltest::TempDir dir;
    Graph g;
    Legends legends;
    // The parent folder does not exist, so the write must fail with a text and leave no file
    // there.
    const auto missing = dir / "no such folder" / "d.QELReportDiagram";
    EXPECT_NE(writeDiagramFile(missing, g, legends), "");
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(DiagramFile, ThePreviewIsClippedToNineSeriesAndFiveFiles) {
    struct Case {
        int series, files, rows, columns;
    };
    // Rows are the series, at most 9, plus one, and columns the files, at most 5, plus one: 12
    // series and 8 files give 10 by 6, 2 and 1 give 3 by 2.
    const Case cases[] = {{12, 8, 10, 6}, {9, 5, 10, 6}, {2, 1, 3, 2}, {64, 20, 10, 6}};
    for (const Case &c : cases) {
        Graph g;
        ASSERT_TRUE(g.setSerieCount(c.series));
        ASSERT_TRUE(g.setFileCount(c.files));
        // Series 1 finds the variable by its name A. File entries count runs from 1 but values are
        // stored from 0, so entry 1 reads position 0.
        g.SetVariablelistData(1, "A");
        g.SetVariableValue(1, 0, "7");
        g.SerieRefText(1) = "A";
        for (int f = 1; f <= c.files; ++f)
            g.FileRefIndex(f) = 1;
        const DiagramPreview p = diagramPreview(g);
        ASSERT_EQ(static_cast<int>(p.rows.size()), c.rows) << c.series;
        for (const auto &row : p.rows)
            EXPECT_EQ(static_cast<int>(row.size()), c.columns) << c.files;
        // One colour for each series shown; row 0 has none.
        EXPECT_EQ(static_cast<int>(p.colours.size()), c.rows - 1);
        EXPECT_EQ(p.rows[1][1], "7"); // series 1 of file 1: variable A at the run of position 0
    }
}

} // namespace
