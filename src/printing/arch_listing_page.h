#pragma once
// The graphic input listing: the building drawing's text lines, as the drawing model writes them, on
// pages of their own under the page frame titled "Grafisk indata", one label line under the other from
// 4.5 cm, as many lines to a page as fit above the footer, each page with its page counter.
#include "printing/page_form.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"

#include <string>
#include <vector>

namespace qel {

// The form of one listing line: the white box ListElement with its label MyText.
PageForm ArchListElement(const std::string &line = "Name");

// The distance from one line to the next (the label's 255 twips) and the lines a page holds: the last
// line's box still ends above the page body's bottom.
double ArchLinePitch();
int ArchLinesPerPage();
// Pages for n lines: none for none, else n / lines per page rounded up.
int ArchPageCount(int lines);

// "Sida b av totalt n", or "En sida" for a listing of one page.
std::string ArchPageText(int page, int pages);

// Prints every page of the listing; each page ends the page (a new page when all pages go out as one
// document). Nothing at all for an empty listing. False when a document could not be written.
bool PrintArch(PrintJob &job, const PageFrameInputs &frame, const std::vector<std::string> &lines);

} // namespace qel
