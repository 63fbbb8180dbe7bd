#pragma once
// The module's parts, each behind one of its services.
#include "platform/qt/docx_document.h"
#include "platform/qt/on_demand.h"

namespace plat {

XlsxResult writeWorkbook(const std::string &target, const qel::SheetCells &sheet);
std::unique_ptr<qel::ReportDocument> openDocxTemplate(const std::string &templateFile, std::size_t maxBytes,
                                                      std::string &error);
void webGet(QObject &owner, const std::string &url, int timeoutMs, std::size_t limit,
            std::function<void(const WebAnswer &)> answered);

} // namespace plat
