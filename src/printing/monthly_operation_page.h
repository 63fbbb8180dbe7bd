#pragma once
// The monthly operating times page ("Månadsdrifttider"): for the whole building and six user groups the
// operating time of each month and of the year, in percent of the month or in days of the month, as a
// table and as a strip of twelve month bars per row.
#include "common/services.h"
#include "printing/page_frame.h"
#include "printing/picture_placement.h"
#include "printing/print_job.h"
#include "project/project_model.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qel {

inline constexpr int kMonthParts = 7; // 0 building, 1 lighting, 2 persons, 3 machines, 4 solar, 5 hot
                                      // water, 6 external electricity users

// The page's working table: texts by part and month (0 the year, 1 to 12 January to December).
struct MonthOperationTable {
    std::array<std::array<std::string, 13>, kMonthParts> text;
    bool percent = true; // false: days of the month
    // What reading a text beyond any number asks; nothing: unattended.
    std::optional<Services> services;
};

// The texts of the dialog of monthly operating times as its print button hands them over: kind 1 in
// percent, any other in days; rows by part, each the year and the twelve months. What is missing is empty.
MonthOperationTable MonthOperationFromDialog(int kind, const std::vector<std::vector<std::string>> &values);
// The stored operating times of the project: percent when element 2 of MonthRunMode is 1, else days.
MonthOperationTable MonthOperationFromProject(const Project &p, const std::string &decimalSign);

// The strip of the hidden page form: a picture box and its twelve bar shapes Shape_1 .. Shape_12.
class MonthBarStrip {
public:
    virtual ~MonthBarStrip() = default;
    virtual PictureBoxPort &box() = 0;
    // Left, top, width, height in the box's scale.
    virtual void setBar(int shape, double left, double top, double width, double height) = 0;
};

// The shape of month m: Shape_m for months 1 to 11, Shape_12 for any other number.
int MonthBarShape(int month);
// The value at which the bar of month m (1 to 12) fills its strip: 100 in percent, else the days of the
// month in 2011.
float MonthFullValue(int month, bool percent);

// Draws the strips (preview image 1) and the texts on the job's page canvas; every bar stands on the
// strip's bottom edge with its height from its value. A text that is not a number reads as its NumValue.
// Any error ends the page without a message.
void PrintMonthOperationPage(PrintJob &job, const PageFrameInputs &frame, const MonthOperationTable &table,
                             MonthBarStrip &strip);

} // namespace qel
