/*
 * Lays out the monthly results as labels at fixed places in twips and fills them from a month
 * table. The constructor makes the labels once for each row that monthTableRowOrder names, and
 * arrays indexed by row and column keep the pointers. show and placeColumns walk the same row
 * order, so they meet no row without labels. Entries for rows outside that order stay null.
 */
#include "results/forms/month_table_grid.h"

#include "platform/qt/qt_convert.h"

#include <QFontMetricsF>

namespace qel {

namespace {

struct RowPlace {
    double top;             // twips
    const char *background; // the row's colour
};

// The row number picks the group and with it the start, spacing and colour: row 6 gives 1860 + 300
// * 1 = 2160 twips in green.
RowPlace placeOf(int row) {
    if (row <= 4)
        return {360.0 + 300.0 * row, "rgb(255, 192, 192)"};
    if (row <= 11)
        return {1860.0 + 300.0 * (row - 5), "rgb(176, 255, 176)"};
    if (row <= 15)
        return {3960.0 + 300.0 * (row - 12), "rgb(192, 192, 255)"};
    if (row <= 19)
        return {6000.0 + 240.0 * (row - 16), "rgb(224, 224, 224)"};
    if (row <= 23)
        return {7080.0 + 240.0 * (row - 20), "rgb(224, 224, 224)"};
    if (row == 24)
        return {8280.0, "rgb(176, 255, 176)"};
    if (row == 25)
        return {8520.0, "rgb(255, 192, 192)"};
    if (row == 26)
        return {8760.0, "rgb(192, 192, 255)"};
    // Rows from 36 on stand between rows 15 and 16 on the panel: row 36 gets 5280, below 4860 and
    // above 6000. A row from 27 to 35 would land here too, with a negative offset that puts it
    // back over the groups above.
    return {5280.0 + 300.0 * (row - 36), "rgb(255, 255, 128)"};
}

// From column 1 on the step is 840 twips but the labels are 855 wide, so neighbours share an edge
// of 15. Column 12 of row 5 starts at 3600 + 840 * 11 = 12840.
double monthLeft(int row, int k) {
    if (k == 0)
        return row <= 15 ? 2745.0 : 2760.0;
    return (row >= 36 ? 3615.0 : 3600.0) + 840.0 * (k - 1);
}

QFont smallFont(const QWidget &w) {
    QFont f = w.font();
    f.setPointSizeF(7.5);
    return f;
}

} // namespace

MonthTableGrid::MonthTableGrid(plat::Form &form, QWidget &panel, bool helpButtons, double descWidth) {
    for (int k = 0; k < kMonthTableColumns; ++k) {
        plat::Label *l = form.add<plat::Label>(QStringLiteral("MyLabel"), &panel, k);
        l->Move(k == 0 ? 2760.0 : 3615.0 + 840.0 * (k - 1), 0, 855, 270);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(smallFont(*l));
        myLabel_[static_cast<size_t>(k)] = l;
    }
    for (int row : monthTableRowOrder()) {
        const RowPlace p = placeOf(row);
        const bool unitOrSum = row >= 16 && row <= 26;
        const double height = unitOrSum ? 225.0 : 240.0;
        plat::Label *d = form.add<plat::Label>(QStringLiteral("Desc_E"), &panel, row);
        d->Move(300, p.top, descWidth, 225);
        d->setFont(smallFont(*d));
        desc_[static_cast<size_t>(row)] = d;
        // Without help buttons the entries of help_ stay null, which is why show tests them.
        if (helpButtons) {
            plat::CommandButton *h = form.add<plat::CommandButton>(QStringLiteral("HelpE"), &panel, row);
            h->setCaption(QStringLiteral("?"));
            h->Move(2310, p.top, 375, height);
            h->setFont(smallFont(*h));
            help_[static_cast<size_t>(row)] = h;
        }
        const QString style = QStringLiteral("background-color: %1;").arg(QLatin1String(p.background));
        for (int k = 0; k < kMonthTableColumns; ++k) {
            plat::Label *v = form.add<plat::Label>(QStringLiteral("Res%1").arg(row), &panel, k);
            v->Move(monthLeft(row, k), p.top, 855, height);
            v->setStyleSheet(style);
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            v->setFont(smallFont(*v));
            res_[static_cast<size_t>(row)][static_cast<size_t>(k)] = v;
        }
    }
}

void MonthTableGrid::show(const MonthTable &table, plat::Label &heading) {
    heading.setCaption(plat::toQString(table.heading));
    for (int k = 0; k < kMonthTableColumns; ++k)
        myLabel_[static_cast<size_t>(k)]->setCaption(
            plat::toQString(table.columnHeadings[static_cast<size_t>(k)]));
    for (int row : monthTableRowOrder()) {
        const MonthTableRow &r = table.row(row);
        plat::Label &d = *desc_[static_cast<size_t>(row)];
        d.setCaption(plat::toQString(r.caption));
        // A unit's long name gets a smaller type until it fits its place.
        QFont f = smallFont(d);
        // Each drawing starts again from 7.5 points, so a caption shrunk for one unit grows back
        // for a shorter one. The steps of 0.5 end at 5 points even if the text is still too wide.
        while (f.pointSizeF() > 5 && QFontMetricsF(f).horizontalAdvance(d.text()) > d.width() - 2)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        d.setFont(f);
        desc_[static_cast<size_t>(row)]->setVisible(r.visible);
        if (plat::CommandButton *h = help_[static_cast<size_t>(row)])
            h->setVisible(r.visible);
        for (int k = 0; k < kMonthTableColumns; ++k) {
            plat::Label *v = res_[static_cast<size_t>(row)][static_cast<size_t>(k)];
            v->setCaption(plat::toQString(r.cells[static_cast<size_t>(k)]));
            v->setVisible(r.visible);
        }
    }
}

// Changes only the left edge and width of headings and values; tops, heights and row captions stay
// as the constructor placed them.
void MonthTableGrid::placeColumns(const PrintColumns &columns) {
    for (int k = 0; k < kMonthTableColumns; ++k) {
        myLabel_[static_cast<size_t>(k)]->setLeft(columns.left(k));
        myLabel_[static_cast<size_t>(k)]->setWidth(columns.width);
        for (int row : monthTableRowOrder()) {
            plat::Label *v = res_[static_cast<size_t>(row)][static_cast<size_t>(k)];
            v->setLeft(columns.left(k));
            v->setWidth(columns.width);
        }
    }
}

} // namespace qel
