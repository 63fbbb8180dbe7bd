// The window key figures "Ledtal för fönster": total window and facade areas, the window share, and each
// facade's window area per floor area, over the window dialog's boxes as they stand.
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "construction/facade_fields.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_info_win.h"
#include <array>
#include <memory>

namespace qel {

using plat::toQString;

// The figures are worked out once, in the constructor, from the texts and copies handed in;
// nothing here refreshes them afterwards.
class InfoWin : public ConstructionForm {
public:
    InfoWin(QWidget *owner, const std::array<std::string, 4> &windowAreas,
            const EnvelopeWorkingCopies &copies, const Language &language, const Services &services,
            ConstructionWindowsState &windows)
        : ConstructionForm("InfoWin", services, windows.constructionDialogHooks(), owner) {
        setWindowFlags(Qt::Dialog);
        ui_ = std::make_unique<Ui::InfoWin>();
        ui_->setupUi(this);
        adoptControls();
        // Box i shows perFloorArea[i], so the order of the boxes must follow that of the results.
        Text1_ = {ui_->Text1_0, ui_->Text1_1, ui_->Text1_2, ui_->Text1_3, ui_->Text1_4};
        NumericBoxes &boxes = numericBoxes(*this, services);
        // These boxes show results, so they are registered as figures, without a range.
        for (plat::TextBox *name : {ui_->TotWinArea, ui_->TotWallArea, ui_->TotWinPart})
            boxes.figure(name);
        for (int i = 0; i <= 4; ++i)
            boxes.figure(Text1_.at(static_cast<size_t>(i)));
        // Fixes the window at the size it has after setupUi.
        setFixedSize(size());
        connect(ui_->close, &QPushButton::clicked, this, [this] { Unload(); });
        TranslateFormTexts(*this, language);
        // The floor area comes from the building window's own field, as text. When that window is
        // not open there is none to read, and the key figures are still asked for with the text
        // left empty.
        std::string floorArea;
        if (Bygg_kon *b = openBygg_kon(windows))
            floorArea = b->fields().totyta;
        // Four window areas go in and five figures per floor area come out, which is why Text1_
        // has one box more than windowAreas has entries.
        const WindowKeyFigures k = windowKeyFigures(windowAreas, copies, floorArea, services);
        ui_->TotWinArea->setText(toQString(k.TotWinArea));
        ui_->TotWallArea->setText(toQString(k.TotWallArea));
        ui_->TotWinPart->setText(toQString(k.TotWinPart));
        for (int i = 0; i <= 4; ++i)
            Text1_.at(static_cast<size_t>(i))->setText(toQString(k.perFloorArea[i]));
    }

private:
    std::unique_ptr<Ui::InfoWin> ui_;
    std::array<plat::TextBox *, 5> Text1_{};
};

void showInfoWin(QWidget *owner, const std::array<std::string, 4> &windowAreas,
                 const EnvelopeWorkingCopies &copies, const Language &language, const Services &services,
                 ConstructionWindowsState &windows) {
    plat::showModal(new InfoWin(owner, windowAreas, copies, language, services, windows));
}

} // namespace qel
