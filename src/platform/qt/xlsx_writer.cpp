/*
 * Hands the writing to a module fetched on demand and returns its result unchanged.
 */
#include "platform/qt/xlsx_writer.h"

#include "platform/qt/on_demand.h"

namespace plat {

XlsxResult writeXlsx(const std::string &target, const qel::SheetCells &sheet) {
    std::string why;
    if (const OnDemand *module = onDemand(why))
        return module->writeXlsx(target, sheet);
    // A null module means no write is tried; why becomes the error.
    return {false, why};
}

} // namespace plat
