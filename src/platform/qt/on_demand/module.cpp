#include "platform/qt/on_demand/on_demand_parts.h"

namespace plat {

namespace {

class Services final : public OnDemand {
public:
    XlsxResult writeXlsx(const std::string &target, const qel::SheetCells &sheet) const override {
        return writeWorkbook(target, sheet);
    }
    std::unique_ptr<qel::ReportDocument> openDocx(const std::string &templateFile, std::size_t maxBytes,
                                                  std::string &error) const override {
        return openDocxTemplate(templateFile, maxBytes, error);
    }
    void get(QObject &owner, const std::string &url, int timeoutMs, std::size_t limit,
             std::function<void(const WebAnswer &)> answered) const override {
        webGet(owner, url, timeoutMs, limit, std::move(answered));
    }
};

constexpr Services kServices;

} // namespace

} // namespace plat

extern "C" __attribute__((visibility("default"))) const plat::OnDemand *qelOnDemand(int version) {
    return version == plat::kOnDemandVersion ? &plat::kServices : nullptr;
}
