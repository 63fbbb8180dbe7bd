#pragma once
// "TotalAnalysÅtgärd": one measure of the analysis window's working copy, edited on a copy of its own: its
// name, type and subtype, the values its rule reads, its investment and lifetime. OK stores the copy at
// its number in the working copy; a new measure gets its slot only then.
#include "analysis/measure_layout.h"
#include "analysis/total_analys_class.h"
#include "platform/qt/form.h"

#include <QPointer>

#include <array>
#include <memory>

namespace Ui {
class TotalAnalysAtgard;
}

namespace plat {
class Label;
class TextBox;
} // namespace plat

namespace qel {

class TotalAnalys;

class TotalAnalysAtgard : public plat::Form {
    Q_OBJECT
public:
    TotalAnalysAtgard(TotalAnalys &owner, int nr, bool newItem, QWidget *parent = nullptr);
    ~TotalAnalysAtgard() override;

    std::int16_t ÅtgärdsNr = 0;
    std::int16_t NewItem = 0;
    TotalAnalysÅtgärdClass Åtgärd;

    void selectType(int type);
    void selectSubtype(int subtype);
    // The input of the panel at row, column (1-based); nullptr when there is none.
    plat::TextBox *input(int row, int column) const;
    // The file-name box; nullptr when the layout asks for no file.
    plat::TextBox *fileBox() const;
    QString caption(int row) const;
    QString unit(int row) const;
    QStringList checkCaptions() const;
    void setCheck(int index, bool on);
    bool layoutShown() const;
    void ok_Click();
    // The working copy the measure belongs to.
    TotalAnalysClass &analysis();
    // The lifetime list anew from the classes, class select chosen and given to the measure.
    void refillLifetimes(int select);
    QStringList lifetimes() const;

private:
    void SubTypeCombo_Click();
    void layOut();

    std::unique_ptr<Ui::TotalAnalysAtgard> ui_;
    QPointer<TotalAnalys> owner_;
    MeasureLayout layout_;
    std::array<plat::Label *, 4> DataLabel_{};
    std::array<plat::Label *, 4> DataLabelSort_{};
    std::array<plat::TextBox *, 8> DataText_{};
    std::array<int, 8> boxData_{}; // the entry of Data each box holds now, 0 none
    bool filling_ = false;
};

// Opens the editor afresh for measure nr of the window's working copy (a new measure when newItem).
TotalAnalysAtgard &showTotalAnalysAtgard(TotalAnalys &owner, int nr, bool newItem);

} // namespace qel
