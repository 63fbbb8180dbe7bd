#pragma once
// Word-processor templates (.docx, .dotx and their macro kinds) filled into a new .docx through libzip and
// pugixml. The template is read into memory once and never written; macros are left out of the filled
// document, which is always a plain document.
#include "printing/report_document.h"

#include <cstddef>

namespace plat {

class DocxSource : public qel::ReportDocumentSource {
public:
    // Templates larger than this, in all or unpacked, are refused as damaged.
    static constexpr std::size_t kMaxBytes = 256u << 20;
    static constexpr std::size_t kMaxEntries = 10000;

    explicit DocxSource(std::size_t maxBytes = kMaxBytes) : maxBytes_(maxBytes) {}

    std::unique_ptr<qel::ReportDocument> open(const std::string &templateFile, std::string &error) override;

private:
    std::size_t maxBytes_;
};

} // namespace plat
