/*
 * Turns a sheet's cells and column widths into an xlsx file and puts the finished bytes at the
 * target. The workbook is built in a temporary folder, closed, read back whole and only then
 * handed to replaceFileAtomically, so a failure while building returns before the target is
 * touched. The thread's numeric locale is switched for the whole build, and cell formats come from
 * a cache tied to the one open workbook.
 */
#include "platform/qt/on_demand/on_demand_parts.h"

#include "platform/atomic_file.h"

#include <QTemporaryDir>

#include <locale.h>
#include <xlsxwriter.h>

#include <clocale>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace plat {

namespace {

// One format per look, made once: libxlsxwriter keeps every format until the workbook closes.
class Formats {
public:
    explicit Formats(lxw_workbook *book) : book_(book) {}
    // Null means the default look, so a plain cell costs no format. Otherwise bold and number
    // format together are the key: a thousand bold cells with "0.00" share one format.
    lxw_format *of(const qel::SheetCell &cell) {
        if (!cell.bold && cell.numberFormat.empty())
            return nullptr;
        auto key = std::make_pair(cell.bold, cell.numberFormat);
        auto it = made_.find(key);
        if (it != made_.end())
            return it->second;
        lxw_format *f = workbook_add_format(book_);
        if (cell.bold)
            format_set_bold(f);
        if (!cell.numberFormat.empty())
            format_set_num_format(f, cell.numberFormat.c_str());
        made_.emplace(key, f);
        return f;
    }

private:
    lxw_workbook *book_;
    std::map<std::pair<bool, std::string>, lxw_format *> made_;
};

// The workbook library prints its numbers with the C library, which follows the session's locale: a
// Swedish session would write "1,5" into the file, which no spreadsheet reads as a number. While a book is
// made, this thread prints numbers with a point.
class PointNumbersOnThisThread {
public:
    PointNumbersOnThisThread() {
        // newlocale takes over the duplicate when it succeeds; when it fails the duplicate is
        // still ours to free. With the current locale as base, only the numeric category changes.
        if (locale_t base = duplocale(uselocale(locale_t{})))
            if (!(point_ = newlocale(LC_NUMERIC_MASK, "C", base)))
                freelocale(base);
        if (point_)
            was_ = uselocale(point_);
    }
    ~PointNumbersOnThisThread() {
        if (point_) {
            // The old locale goes back first, since a locale the thread still uses must not be
            // freed.
            uselocale(was_);
            freelocale(point_);
        }
    }
    PointNumbersOnThisThread(const PointNumbersOnThisThread &) = delete;
    PointNumbersOnThisThread &operator=(const PointNumbersOnThisThread &) = delete;

private:
    locale_t point_{};
    locale_t was_{};
};

} // namespace

XlsxResult writeWorkbook(const std::string &target, const qel::SheetCells &sheet) {
    QTemporaryDir dir;
    if (!dir.isValid())
        return {false, "no temporary folder for the workbook"};
    const std::string work = dir.filePath(QStringLiteral("book.xlsx")).toStdString();

    const PointNumbersOnThisThread points;
    lxw_workbook *book = workbook_new(work.c_str());
    if (!book)
        return {false, "the workbook could not be made"};
    lxw_worksheet *ws = workbook_add_worksheet(book, nullptr);
    Formats formats(book);
    lxw_error status = LXW_NO_ERROR;
    for (const auto &[at, cell] : sheet.cells) {
        // Sheet positions count from 1 and the library's from 0: row 1, column 3 becomes 0, 2.
        const auto row = static_cast<lxw_row_t>(at.first - 1);
        const auto col = static_cast<lxw_col_t>(at.second - 1);
        lxw_format *format = formats.of(cell);
        lxw_error e;
        if (const double *number = std::get_if<double>(&cell.value))
            e = worksheet_write_number(ws, row, col, *number, format);
        else if (const std::string &text = std::get<std::string>(cell.value); !text.empty())
            e = worksheet_write_string(ws, row, col, text.c_str(), format);
        else
            e = worksheet_write_blank(ws, row, col, format);
        // The first error is kept and the loop goes on, so the workbook still reaches
        // workbook_close, which frees it.
        if (e != LXW_NO_ERROR && status == LXW_NO_ERROR)
            status = e;
    }
    for (const auto &[column, width] : sheet.columnWidths) {
        const auto col = static_cast<lxw_col_t>(column - 1);
        worksheet_set_column(ws, col, col, width, nullptr);
    }
    // Closing is what writes the file, so its error counts too, unless a cell failed earlier.
    const lxw_error closed = workbook_close(book);
    if (status == LXW_NO_ERROR)
        status = closed;
    if (status != LXW_NO_ERROR)
        return {false, lxw_strerror(status)};

    std::ifstream in(work, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in)
        return {false, "the workbook could not be read back"};
    const WriteResult written = replaceFileAtomically(target, bytes.str());
    if (!written)
        return {false, written.error};
    return {true, {}};
}

} // namespace plat
