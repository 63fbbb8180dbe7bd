#pragma once
// The advanced panel's part-flow calculator "ViewTemp": for five air flows, the SFP of a part-load
// formula and the temperature rise over a share of the friction pressure drop. It reads the system's
// flows and SFP when it opens and writes nothing back.
#include "common/services.h"
#include "hvac/part_flow_view.h"

#include <QFrame>

#include <array>
#include <string>

class QLabel;
class QLineEdit;

namespace qel {

class Language;

class PartFlowPanel : public QFrame {
    Q_OBJECT
public:
    PartFlowPanel(const Language &language, const Services &services, QWidget *parent = nullptr);

    // The click on Look: the flows as typed in the editor (maximum, hygiene day and night) and the
    // panel's SFP, then the panel at the top-left corner of its parent.
    void open(const std::string &maxFlow, const std::string &hygieneDay, const std::string &hygieneNight,
              const std::string &sfp);
    const PartFlowView &view() const { return view_; }

private:
    void showView();
    Services services_;
    PartFlowView view_;
    bool writing_ = false;
    // From the form, gathered once.
    QLineEdit *ViewTempPart = nullptr, *ViewTempMinEff = nullptr, *ViewTempExponent = nullptr,
              *ViewTempSFPI = nullptr;
    std::array<QLineEdit *, 5> ViewTempFlow{};
    std::array<QLabel *, 5> ViewTempTemp{}, ViewTempSFP{}; // ViewTempSFP from 1
};

} // namespace qel
