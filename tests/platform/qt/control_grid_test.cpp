#include "platform/qt/control_grid.h"
#include "platform/qt/form_controls.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

using namespace plat;

// Cells of a grid: element index and pixel rectangle, for grids given in twips.
TEST(ControlGrid, PlacesCellsRowByRowAtTheirSteps) {
    struct Case {
        const char *what;
        GridLayout grid;
        int firstIndex;
        // index of the cell at (row, column) = (1, 2), and its rectangle in pixels
        int index;
        QRect rect;
        int count;
    };
    const Case cases[] = {
        {"row-major indexes", {2, 3, 150, 300, 600, 450, 540, 280}, 0, 5, {90, 50, 36, 19}, 6},
        {"a first index", {2, 3, 150, 300, 600, 450, 540, 280}, 13, 18, {90, 50, 36, 19}, 6},
        // Steps that are no whole number of pixels: each cell rounds on its own, as Move does.
        {"fractional steps", {2, 3, 2320, 0, 560, 300, 540, 280}, 0, 5, {229, 20, 36, 19}, 6},
    };
    for (const Case &c : cases) {
        Form form("Probe");
        auto cells = addGrid<Label>(form, "Cell", c.grid, {.firstIndex = c.firstIndex});
        ASSERT_EQ(static_cast<int>(cells.size()), c.count) << c.what;
        Label *cell = form.find<Label>("Cell", c.index);
        ASSERT_NE(cell, nullptr) << c.what;
        EXPECT_EQ(cells[5], cell) << c.what << ": returned in the order added";
        EXPECT_EQ(cell->geometry(), c.rect) << c.what;
        EXPECT_EQ(cell->objectName(), "Cell_" + QString::number(c.index)) << c.what;
        EXPECT_EQ(cell->vbTypeName(), "Label") << c.what;
        EXPECT_EQ(cell->parentWidget(), &form) << c.what;
    }
}

TEST(ControlGrid, SetsEachCellAndFillsAContainer) {
    Form form("Probe");
    auto *box = form.add<PictureBox>("Box");
    addGrid<TextBox>(form, "Entry", {1, 3, 0, 0, 600, 0, 500, 300},
                     {.container = box, .setup = [](TextBox &cell, int row, int column) {
                          cell.setText(QString("%1/%2").arg(row).arg(column));
                          cell.setTag("T" + QString::number(column));
                      }});
    EXPECT_EQ(form.ctl<TextBox>("Entry", 2)->text(), "0/2");
    EXPECT_EQ(form.ctl<TextBox>("Entry", 2)->Tag(), "T2");
    EXPECT_EQ(form.ctl<TextBox>("Entry", 0)->parentWidget(), box);
    EXPECT_EQ(form.array<TextBox>("Entry").UBound(), 2);
}

TEST(ControlGrid, AnIndexAlreadyOnTheFormIsAFault) {
    Form form("Probe");
    form.addAt<Label>("Cell", 4);
    EXPECT_THROW(addGrid<Label>(form, "Cell", {2, 3}), std::logic_error);
    EXPECT_THROW(addGrid<Label>(form, "Other", {-1, 3}), std::logic_error);
}

// Cells placed before a control stand under it and take their turn in the tab cycle where the form would
// have listed them, also when no stop comes before them; a later grid before the same control follows the
// earlier one.
TEST(ControlGrid, CellsGoBeforeTheGivenControl) {
    struct Case {
        const char *what;
        std::vector<const char *> controls; // TextBox "Name", Label "Caption", CommandButton "ok"
        std::vector<const char *> cycle;    // the tab stops from the first cell on
    };
    const Case cases[] = {
        {"behind a box", {"Name", "Caption", "ok"}, {"Entry_0", "Entry_1", "More_0", "ok", "Last_0", "Name"}},
        {"no stop before",
         {"Caption", "ok", "Name"},
         {"Entry_0", "Entry_1", "More_0", "Last_0", "ok", "Name"}},
        {"no stop after", {"Name", "Caption"}, {"Entry_0", "Entry_1", "More_0", "Last_0", "Name"}},
        {"no other stop", {"Caption"}, {"Entry_0", "Entry_1", "More_0", "Last_0"}},
    };
    for (const Case &c : cases) {
        Form form("Probe");
        for (const char *name : c.controls) {
            const QString n = name;
            if (n == "Name")
                form.add<TextBox>(n);
            else if (n == "Caption")
                form.add<Label>(n);
            else
                form.add<CommandButton>(n);
        }
        QWidget *caption = form.ctl("Caption")->asWidget();
        auto cells = addGrid<TextBox>(form, "Entry", {1, 2, 0, 0, 300, 0, 300, 300}, {.before = caption});
        addGrid<CommandButton>(form, "More", {1, 1}, {.before = caption});
        addGrid<TextBox>(form, "Last", {1, 1});

        const QObjectList order = form.children();
        EXPECT_LT(order.indexOf(cells[1]), order.indexOf(caption)) << c.what << ": the cells lie under it";
        EXPECT_LT(order.indexOf(cells[0]), order.indexOf(cells[1])) << c.what;

        std::vector<std::string> cycle;
        QWidget *w = cells[0];
        do {
            if (w != &form && w->focusPolicy() != Qt::NoFocus)
                cycle.push_back(w->objectName().toStdString());
            w = w->nextInFocusChain();
        } while (w != cells[0]);
        EXPECT_EQ(cycle, std::vector<std::string>(c.cycle.begin(), c.cycle.end())) << c.what;
    }
}

} // namespace
