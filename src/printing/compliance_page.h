#pragma once
// The specific-energy table as a page block: the picture the compliance window shows and prints, laid
// out in twips, and its one printed page with the standard frame.
#include "compliance/compliance_view.h"
#include "printing/page_form.h"
#include "printing/page_frame.h"

#include <string>

namespace qel {

inline constexpr double kComplianceSheetWidth = 10335;  // twips
inline constexpr double kComplianceSheetHeight = 11295; // twips
inline constexpr double kComplianceSheetLeft = 1.6;     // cm on the page
inline constexpr double kComplianceSheetTop = 5.0;      // cm on the page

PageForm ComplianceSheetForm(const compliance::ComplianceView &view);

// One page: the frame titled title, the block at 1.6 cm, 5 cm; false when the page could not be ended.
bool PrintCompliancePage(PrintJob &job, const compliance::ComplianceView &view, const PageFrameInputs &frame,
                         const std::string &title);

} // namespace qel
