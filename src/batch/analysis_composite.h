#pragma once
// The composed building of the measures analysis: a batch layout file (*.qes) read on its own, without
// touching the open project's batch table, and a case engine that runs every case over the layout's zones.
#include "batch/batch_definition.h"
#include "batch/case_runner.h"
#include "batch/composite_building.h"
#include "common/prompt.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qel {

struct CompositeLayout {
    std::int16_t Qe_ZonAntalTime = 1;
    float Qe_ZonAntalArea = 1;
    BoundedArray<BatchFileEntry, 0, 7, 0, 10> Qe_BatchFiler;
    BatchLayout layout() const { return {Qe_ZonAntalTime, Qe_ZonAntalArea, Qe_BatchFiler}; }
};

// Reads the layout file. False with the message, out untouched, for a file that cannot be read, zone
// counts outside the table (1..7 time zones, 1..10 area zones), a zone without a file, a total area of
// about 0 or time shares that do not add up to 100 %. A file that ends early is asked about through prompt.
bool readCompositeLayout(const std::string &path, CompositeLayout &out, std::string &error, Prompt &prompt);

// The zone engine and the composed engine over it, owning both and the layout.
class OwningCompositeEngine final : public CaseEngine {
public:
    OwningCompositeEngine(std::unique_ptr<CaseEngine> zone, std::shared_ptr<const CompositeLayout> layout,
                          std::vector<MeasureAreas> zoneAreas)
        : zone_(std::move(zone)), layout_(std::move(layout)),
          composite_(*zone_, layout_->layout(), std::move(zoneAreas)) {}
    CaseOutcome run(const CaseRequest &request) const override { return composite_.run(request); }

private:
    std::unique_ptr<CaseEngine> zone_;
    std::shared_ptr<const CompositeLayout> layout_;
    CompositeCaseEngine composite_;
};

} // namespace qel
