#pragma once
// The editor's panel "SpecialInairPanel" for the special inlet-air temperature and the outdoor- and
// indoor-temperature-controlled flow: the A-B-C-D values over a drawn curve. It edits the editor's copy
// of the special values in place; the editor's OK stores them and its Cancel drops them.
#include "common/services.h"
#include "hvac/special_inlet_panel.h"

#include <QFrame>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qel {

class SpecialInairPanel : public QFrame {
    Q_OBJECT
public:
    explicit SpecialInairPanel(const Services &services, QWidget *parent = nullptr);

    // Fills the panel for `mode` from `values` (the editor's copy, kept while the editor lives) and
    // shows it at the top-left corner of its parent.
    void open(SpecialPanelMode mode, SpecialValues &values, const SpecialPanelFlowTexts &flows);
    const SpecialInletPanel &model() const { return state_; }
    // A value box got or lost the focus (the editor's FocusedFlowBox follows it).
    std::function<void(bool focused)> valueFocus;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showState();
    Services services_;
    void setFocused(bool on);
    SpecialInletPanel state_;
    SpecialValues *values_ = nullptr;
    bool writing_ = false;
    // From the form, gathered once.
    std::array<QLineEdit *, 4> SpecialInairValue{};
    QCheckBox *MoreFlowWinter = nullptr;
    QPushButton *SpecialInairOK = nullptr;
    QLabel *InfoText = nullptr, *Xax = nullptr, *Yax = nullptr, *Label11 = nullptr;
    std::array<QLabel *, 2> SpecialInairLabel{};
};

} // namespace qel
