/*
 * Fills a table of seven rows by thirteen columns from the dialog or from the project and prints
 * it twice on one page, first as bar strips and then as texts. One strip object serves the whole
 * page: a row sets its twelve bars and has the box placed before the next row overwrites them. The
 * bars and the texts work out their row positions separately, both two centimetres a row with one
 * more from the second row on, so a moved row has to be changed in both places.
 */
#include "printing/monthly_operation_page.h"

#include "common/services.h"
#include "platform/vb.h"
#include "printing/text_rows.h"

#include <exception>

namespace qel {

namespace {

// February counts 28 days, so in day mode a February value of 28 fills the strip.
constexpr std::array<int, 12> kDays2011{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const std::array<const char *, 13> kMonthHeadings{"Totalt", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                                  "Jul",    "Aug", "Sep", "Okt", "Nov", "Dec"};

struct Caption {
    const char *first;
    const char *second;
};
const std::array<Caption, kMonthParts> kCaptions{{{"", ""},
                                                  {"Belysning", ""},
                                                  {"Person", ""},
                                                  {"Maskiner", ""},
                                                  {"Solin-", "strålning"},
                                                  {"Varm-", "vatten"},
                                                  {"Externa", "elbrukare"}}};

void text(PrintJob &job, const std::string &t, double x, double y, double width, double height) {
    PrintTextRowScaled(job, t, x, y, width, height, 10, false, false, 1, 0);
}

void strips(PrintJob &job, const MonthOperationTable &table, MonthBarStrip &strip) {
    PictureBoxPort &box = strip.box();
    const UnattendedServices unattended;
    // The unattended set is a local declared before this copy, so it lives as long as the loop
    // that reads the numbers.
    const Services services = table.services.value_or(unattended.services);
    for (int d = 0; d < kMonthParts; ++d) {
        // The extra centimetre leaves room for the second heading at 7.5: row 0 has its strip at
        // 5, row 1 at 8. It must agree with e in texts().
        const double e = d == 0 ? 0 : 1;
        const double W = box.scaleWidth(), H = box.scaleHeight();
        for (int m = 1; m <= 12; ++m) {
            const double value =
                NumValue(table.text[static_cast<size_t>(d)][static_cast<size_t>(m)], services);
            // Tops count downwards, so the bar starts at H - height to stand on the bottom edge.
            // 15.5 days in January give 15.5 * 300 / 31 = 150 and a top of 150.
            const double height = value * H / MonthFullValue(m, table.percent);
            strip.setBar(MonthBarShape(m), (m - 1) * W / 12, H - height, W / 12, height);
        }
        // Declared inside the loop, so that each row starts again with a width and height of 0.
        float left = 12, top = static_cast<float>(2 * d + 5 + e), width = 0, height = 0;
        PrintPictureBox(job, box, left, top, 1, width, height);
    }
}

void texts(PrintJob &job, const MonthOperationTable &table) {
    const std::string unit = table.percent ? " [%]" : " [dagar i månaden]";
    double e = 0;
    for (int i = 1; i <= kMonthParts; ++i) {
        if (i == 1)
            text(job, "Drift för hela byggnaden olika kalendermånader" + unit, 2, 4.5, 12, 1);
        if (i == 2) {
            text(job, "Drift för olika brukare vid olika kalendermånader" + unit, 2, 7.5, 12, 1);
            // Stays 1 for the remaining rows, which all move down by the height of the second
            // heading.
            e = 1;
        }
        // Rows count from 1 here but from 0 in the captions and the table.
        const Caption &c = kCaptions[static_cast<size_t>(i - 1)];
        text(job, c.first, 2, 2 * i + 3.5 + e, 2, 1);
        text(job, c.second, 2, 2 * i + 4 + e, 2, 1);
        for (int m = 0; m <= 12; ++m) {
            // Column 0 is the year at 4 cm; December ends up at 4 + 1.2 * 12 = 18.4 cm.
            const double x = 4 + 1.2 * m;
            text(job, kMonthHeadings[static_cast<size_t>(m)], x, 2 * i + 3.5 + e, 1, 1);
            text(job, table.text[static_cast<size_t>(i - 1)][static_cast<size_t>(m)], x, 2 * i + 4 + e, 1, 1);
        }
    }
}

} // namespace

MonthOperationTable MonthOperationFromDialog(int kind, const std::vector<std::vector<std::string>> &values) {
    MonthOperationTable t;
    t.percent = kind == 1;
    // Each loop stops at the shorter side, so surplus rows or columns are ignored and short input
    // raises no error.
    for (size_t d = 0; d < t.text.size() && d < values.size(); ++d)
        for (size_t m = 0; m < t.text[d].size() && m < values[d].size(); ++m)
            t.text[d][m] = values[d][m];
    return t;
}

MonthOperationTable MonthOperationFromProject(const Project &p, const std::string &decimalSign) {
    MonthOperationTable t;
    t.percent = p.MonthRunMode(2) == 1;
    // The first argument of MonthRunLink follows the mode, so the numbers read match the unit
    // printed in the headings.
    const int pair = t.percent ? 1 : 2;
    for (int d = 0; d < kMonthParts; ++d)
        for (int m = 0; m <= 12; ++m)
            t.text[static_cast<size_t>(d)][static_cast<size_t>(m)] =
                vb::CStr(p.MonthRunLink(pair, d, m), decimalSign);
    return t;
}

int MonthBarShape(int month) {
    return month >= 1 && month <= 11 ? month : 12;
}

float MonthFullValue(int month, bool percent) {
    if (percent)
        return 100;
    // A month outside 1 to 12 throws std::out_of_range here; in percent the month is not looked
    // at.
    return static_cast<float>(kDays2011.at(static_cast<size_t>(month - 1)));
}

void PrintMonthOperationPage(PrintJob &job, const PageFrameInputs &frame, const MonthOperationTable &table,
                             MonthBarStrip &strip) {
    try {
        job.FormPrintCount = 0;
        PrintPageFrame(job, frame, "Månadsdrifttider");
        // Bars come before texts, so an error while drawing a strip leaves the page without its
        // table.
        strips(job, table, strip);
        texts(job, table);
        if (!job.isPreview())
            YieldToUi(job, 25);
    } catch (const std::exception &) {
        // The page ends without a message; what was printed stays.
    }
}

} // namespace qel
