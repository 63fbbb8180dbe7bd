#pragma once
// Pieces the input pages share: their unframed captions, the value rows of a half page and the message a
// page shows when it cannot be drawn.
#include "printing/labelled_fields.h"
#include "printing/print_job.h"
#include "printing/value_row.h"

#include <cstddef>
#include <exception>
#include <initializer_list>
#include <string>

namespace qel {

// An unframed field: label and value in the same weight, outline width 1.
LabelValueField PlainField(std::string label, double x, double y, double width, double height,
                           double labelSize, double valueSize, bool bold = false);

// "Error:" and the description, under the page's title; what was drawn stays.
void ShowPageError(PrintJob &job, const std::exception &e, const std::string &title);

// Draws the page; an error ends it with ShowPageError. False when it did.
template <class Draw> bool DrawPageOrShowError(PrintJob &job, const std::string &title, Draw &&draw) {
    try {
        draw();
        return true;
    } catch (const std::exception &e) {
        ShowPageError(job, e, title);
        return false;
    }
}

// A framed row of the left or the right half, its value boxes from 7 to 9 cm or from 16 to 18 cm, label,
// values and unit in one size.
ValueRow HalfPageRow(bool right, double row, double size);

// The row's values, one box each; a ninth is a subscript error.
template <class Values> void SetRowValues(ValueRow &r, const Values &values) {
    std::size_t i = 0;
    for (auto v : values)
        r.values.at(i++) = static_cast<double>(v);
    r.cells = static_cast<int>(i);
}
inline void SetRowValues(ValueRow &r, std::initializer_list<double> values) {
    SetRowValues<std::initializer_list<double>>(r, values);
}

} // namespace qel
