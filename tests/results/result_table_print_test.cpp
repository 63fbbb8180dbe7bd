/*
 * Prints a small result table on a canvas that records its drawing calls, then reads the page back
 * from those calls. smallTable supplies the contents and a4 the page, while texts and textCall
 * pick out what was written, where and in which font size. The order of the calls stands for the
 * printing order, and their coordinates show spacing and alignment.
 */
#include "results/result_table_print.h"

#include "common/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qel {
namespace {

// The hidden row stands between the two visible ones, so that both printing it and leaving a gap
// for it are noticed. netNeedVisible keeps its default, which the first test needs to be off.
ResultTable smallTable() {
    ResultTable t;
    t.heading = "Energi [kWh/m², år]";
    t.columnHeadings = {"Dag", "Natt", "Totalt"};
    const auto line = [](std::int16_t index, const char *caption, RowCells cells, bool visible) {
        EnergyTableLine l;
        l.index = index;
        l.caption = caption;
        l.cells = std::move(cells);
        l.visible = visible;
        return l;
    };
    t.rows = {line(0, "Radiatorer", {"1,5", "2,5", "4,0"}, true),
              line(40, "Solceller", {"9", "9", "9"}, false),
              line(7, "Belysning", {"3,0", "0,5", "3,5"}, true)};
    t.netNeedLabel = "Nettobehov";
    t.netNeedCaptions = {"Värme", "Kyla"};
    t.netNeed = {RowCells{"10", "20", "30"}, RowCells{"1", "2", "3"}};
    return t;
}

// The pointers lead into the calls kept by page, so use them while page lives and before anything
// more is drawn on it.
std::vector<const CanvasCall *> texts(const RecordingCanvas &page) {
    std::vector<const CanvasCall *> out;
    for (const CanvasCall &c : page.calls())
        if (c.op == "text")
            out.push_back(&c);
    return out;
}

// The whole text must match, so a search for "3" does not stop at "30". The first match is
// returned, and null means that the text was not printed.
const CanvasCall *textCall(const RecordingCanvas &page, const std::string &text) {
    for (const CanvasCall *c : texts(page))
        if (c->text == text)
            return c;
    return nullptr;
}

// An A4 page at 600 dpi, in centimetres.
RecordingCanvas a4() {
    // 21.0 cm / 2.54 * 600 is about 4960 dots, and 29.7 cm is about 7016.
    return RecordingCanvas(4960, 7016, 600);
}

TEST(ResultTablePrint, RowsTheWindowShowsArePrintedInItsOrderWithTheirCells) {
    RecordingCanvas page = a4();
    PrintResultTable(page, smallTable(), {"Kontoret.qel", "Beräknad 12:00"});
    std::vector<std::string> order;
    for (const CanvasCall *c : texts(page))
        order.push_back(c->text);
    const std::vector<std::string> expected = {"Kontoret.qel",
                                               "Beräknad 12:00",
                                               "Energi [kWh/m², år]",
                                               "Dag",
                                               "Natt",
                                               "Totalt",
                                               "Radiatorer",
                                               "1,5",
                                               "2,5",
                                               "4,0",
                                               "Belysning",
                                               "3,0",
                                               "0,5",
                                               "3,5"};
    EXPECT_EQ(order, expected) << "a hidden row is not printed; without the net need it ends there";
    // Rows follow each other a row apart; the values stand right-aligned in their columns.
    const CanvasCall *first = textCall(page, "Radiatorer");
    const CanvasCall *second = textCall(page, "Belysning");
    ASSERT_TRUE(first && second);
    // args[1] is the vertical position and grows down the page. The distance is one row, although
    // the hidden row lies between these two in the table.
    EXPECT_NEAR(second->args[1] - first->args[1], 0.5, 1e-9);
    const CanvasCall *total = textCall(page, "4,0");
    const double right = total->args[0] + page.textWidth("4,0");
    // The text of the last column must end within the last 2 mm before 16.9 cm.
    EXPECT_LE(right, 14 + 2.9);
    EXPECT_GT(right, 14 + 2.9 - 0.2);
    // Every cell is framed.
    const auto boxes = std::count_if(page.calls().begin(), page.calls().end(),
                                     [](const CanvasCall &c) { return c.op == "box"; });
    // Three headings and, for each of the two visible rows, a caption and three values: 11 boxes.
    EXPECT_EQ(boxes, 3 + 2 * 4);
}

TEST(ResultTablePrint, TheNetNeedFollowsWhenShownAndLongTextsShrinkIntoTheirCells) {
    ResultTable t = smallTable();
    t.netNeedVisible = true;
    t.rows[0].caption = std::string(120, 'W');
    RecordingCanvas page = a4();
    PrintResultTable(page, t, {"", ""});
    const CanvasCall *label = textCall(page, "Nettobehov");
    const CanvasCall *heat = textCall(page, "Värme");
    const CanvasCall *lastRow = textCall(page, "Belysning");
    ASSERT_TRUE(label && heat && lastRow);
    EXPECT_GT(label->args[1], lastRow->args[1]);
    EXPECT_GT(heat->args[1], label->args[1]);
    EXPECT_NE(textCall(page, "30"), nullptr);
    EXPECT_NE(textCall(page, "3"), nullptr);
    // The full text is looked up, so a caption cut short to fit would fail here too.
    const CanvasCall *wide = textCall(page, std::string(120, 'W'));
    ASSERT_NE(wide, nullptr);
    EXPECT_LT(wide->fontSize, 9);
    EXPECT_GE(wide->fontSize, 1);
}

} // namespace
} // namespace qel
