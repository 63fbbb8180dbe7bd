#pragma once
// The construction windows' printouts in the program's page frame, their pages numbered of their whole:
// on the printer, or a PDF named in the language of the moment where there is none.
#include "construction/forms/construction_form.h"
#include "construction/page_print.h"
#include "printing/print_job.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>

namespace qel {

struct FramedPrintOutcome {
    bool written = false;
    bool toPdf = false; // a PDF, not the printer
    QString pdf;        // the PDF's path
    QStringList files;  // the PDFs written; none when a printer took it
    std::string error;  // why it was not written, when known
};

// pages pages drawn by page, which prepares each, draws its frame and content and ends the document; the
// PDF is fileName in the hooks' folder unless the hooks name a path of their own.
FramedPrintOutcome printFramedPages(const ConstructionDialogHooks &hooks, const ConstructionPagePrint &print,
                                    const std::string &fileName, std::int32_t pages,
                                    const std::function<bool(PrintJob &)> &page);

} // namespace qel
