/*
 * Passes each open, with the source's size limit, to the module onDemand supplies; without one it
 * returns null.
 */
#include "platform/qt/docx_document.h"

#include "platform/qt/on_demand.h"

namespace plat {

std::unique_ptr<qel::ReportDocument> DocxSource::open(const std::string &templateFile, std::string &error) {
    if (const OnDemand *module = onDemand(error))
        return module->openDocx(templateFile, maxBytes_, error);
    return nullptr;
}

} // namespace plat
