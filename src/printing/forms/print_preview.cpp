/*
 * Draws one step of a planned print run at a time into the page held by the window and shows it,
 * scaled to the window. The constructor keeps the steps that print something, and showPage draws
 * the chosen one through a print job of its own and sets the page text and the two paging buttons.
 * Resizing only lays the controls out again and draws nothing. OK sets a flag before closing,
 * which showPrintPreview reads when the modal window ends.
 */
#include "printing/forms/print_preview.h"

#include "common/forms/form_translation.h"
#include "common/prompt.h"
#include "platform/qt/qt_convert.h"
#include "settings/program_settings.h"
#include "ui_print_preview.h"

#include <QResizeEvent>

#include <algorithm>
#include <exception>

namespace qel {

PrintPreview::PrintPreview(PrintPreviewContext context, QWidget *parent)
    : plat::Form(QStringLiteral("PrintPreview"), parent), ui_(std::make_unique<Ui::PrintPreview>()),
      ctx_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    // Skipped steps get no page here, but PreviewPrintStepOfRun takes the whole plan and an index
    // into it. planIndex_ therefore keeps each shown step's place: of three steps with the middle
    // one skipped, steps_ holds two and planIndex_ is 0, 2.
    for (std::size_t i = 0; i < ctx_.steps.size(); ++i)
        if (ctx_.steps[i].kind != PrintStepKind::SkippedByAuto) {
            steps_.push_back(ctx_.steps[i]);
            planIndex_.push_back(i);
        }
    ui_->PageView->setStretched(true);
    ui_->PageView->setBlankWhite(true);
    connect(ui_->PrevPage, &QPushButton::clicked, this, &PrintPreview::PrevPage_Click);
    connect(ui_->NextPage, &QPushButton::clicked, this, &PrintPreview::NextPage_Click);
    connect(ui_->OKButton, &QPushButton::clicked, this, &PrintPreview::OKButton_Click);
    connect(ui_->CancelButton, &QPushButton::clicked, this, [this] { Unload(); });
    TranslateFormTexts(*this, ctx_.popt.Language());
    ui_->OKButton->setEnabled(!steps_.empty());
    showPage(0);
}

PrintPreview::~PrintPreview() = default;

void PrintPreview::showPage(int i) {
    const int n = static_cast<int>(steps_.size());
    // Any page number is accepted and drawn to the nearest page. With no steps the range is 0 to
    // 0, so i becomes 0 and both paging buttons end up disabled.
    i = std::clamp(i, 0, std::max(n - 1, 0));
    std::string failure;
    if (n > 0) {
        PrintDevices devices;
        devices.previewPage = &page_.canvas();
        devices.previewImages = &page_.images();
        devices.prompt = &ctx_.prompt;
        PrintJob job(ctx_.popt, devices);
        try {
            PreviewPrintStepOfRun(job, ctx_.pages, ctx_.selection, ctx_.steps,
                                  planIndex_[static_cast<size_t>(i)]);
        } catch (const std::exception &error) {
            // The page stays as far as it was drawn; the reason is shown beside the page number.
            failure = error.what();
        }
    }
    // -1 stands for no page, as i is 0 both for the first page and for an empty plan.
    current_ = n > 0 ? i : -1;
    ui_->PageView->setImage(page_.picture());
    ui_->PageView->refresh();
    const std::string page = ctx_.popt.Language().Strings(682);
    std::string shown = page + std::to_string(n > 0 ? i + 1 : 0) + " / " + std::to_string(n);
    if (!failure.empty())
        shown += ": " + failure;
    ui_->PageText->setCaption(plat::toQString(shown));
    ui_->PageText->setToolTip(plat::toQString(failure));
    ui_->PrevPage->setEnabled(i > 0);
    ui_->NextPage->setEnabled(i + 1 < n);
}

void PrintPreview::OKButton_Click() {
    // Set before Unload, since the closing callback in showPrintPreview reads it.
    accepted_ = true;
    Unload();
}

void PrintPreview::resizeEvent(QResizeEvent *event) {
    plat::Form::resizeEvent(event);
    fitPage();
}

void PrintPreview::fitPage() {
    // The area keeps its margins to the window and to the button row; the page fills it at its own
    // proportions.
    const int margin = 8;
    const int buttons = ui_->OKButton->height() + 2 * margin;
    QWidget &area = *ui_->PageArea;
    area.setGeometry(margin, margin, std::max(width() - 2 * margin, 1),
                     std::max(height() - buttons - margin, 1));
    // bottom() is the last pixel row inside the area, hence the + 1. The buttons end up margin
    // pixels above the window's lower edge.
    const int row = area.geometry().bottom() + margin + 1;
    for (QWidget *w : {static_cast<QWidget *>(ui_->PrevPage), static_cast<QWidget *>(ui_->NextPage),
                       static_cast<QWidget *>(ui_->OKButton), static_cast<QWidget *>(ui_->CancelButton)})
        w->move(w->x(), row);
    // Cancel goes first, then OK to its left, then the page text in what remains, as each is
    // placed from the one before.
    ui_->CancelButton->move(width() - margin - ui_->CancelButton->width(), row);
    ui_->OKButton->move(ui_->CancelButton->x() - margin - ui_->OKButton->width(), row);
    ui_->PageText->move(ui_->PageText->x(), row + 4);
    ui_->PageText->resize(std::max(ui_->OKButton->x() - margin - ui_->PageText->x(), 1),
                          ui_->PageText->height());
    const double aspect =
        static_cast<double>(plat::PreviewPage::kWidthTwips) / plat::PreviewPage::kHeightTwips;
    const int inner = 8;
    const int aw = area.width() - 2 * inner, ah = area.height() - 2 * inner;
    // The full width is tried first; if the height then exceeds the area, the height rules and the
    // width follows from it.
    int w = aw, h = static_cast<int>(aw / aspect);
    if (h > ah) {
        h = ah;
        w = static_cast<int>(ah * aspect);
    }
    ui_->PageView->setGeometry((area.width() - w) / 2, (area.height() - h) / 2, std::max(w, 1),
                               std::max(h, 1));
}

bool showPrintPreview(PrintPreviewContext context, QWidget *owner) {
    auto *w = new PrintPreview(std::move(context), owner);
    bool accepted = false;
    plat::showModal(w, [w, &accepted] { accepted = w->accepted(); });
    return accepted;
}

} // namespace qel
