/*
 * Builds the dialog from two headings, one list row for each authority text of the wanted column
 * and texts from the settings, then shows it without holding up the caller. The settings are kept
 * by reference and read again at a click, so they must outlive the window.
 */
#include "ui/forms/text_window.h"

#include "platform/qt/qt_convert.h"
#include "settings/program_settings.h"
#include "startup/text_window_model.h"
#include "ui_text_window.h"

#include <QDesktopServices>
#include <QUrl>

namespace qel {

using plat::toQString;

TextWindow::TextWindow(const TextWindowOpening &opening, const TextWindowSources &sources, QWidget *parent)
    : plat::Form("showtext", parent), settings_(sources.settings), ui_(std::make_unique<Ui::showtext>()) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    // www_Click goes through this function object, so a replacement set after construction takes
    // effect at the next click.
    openAddress = [](const QUrl &address) { return QDesktopServices::openUrl(address); };
    ProgramSettings &s = settings_;
    const Language &lang = s.Language();
    ui_->OK_knapp->setToolTip(toQString(lang.Strings(286)));
    ui_->www->setToolTip(toQString(lang.Strings(3007)));
    ui_->Label1->setToolTip(toQString(lang.Strings(3008)));
    ui_->Label1->setText(toQString("Mer om byggreglernas energikrav finns på Energimyndighetens hemsida " +
                                   s.EnergyAgencyAddress));
    ui_->beskruta_1->setText(toQString(opening.heading1));
    ui_->beskruta_0->setText(toQString(opening.heading0));
    for (const std::string &row : authorityTextRows(sources.authority, opening.column))
        ui_->List->addItem(toQString(row));
    connect(ui_->OK_knapp, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->www, &QPushButton::clicked, this, &TextWindow::www_Click);
}

// Defined here, where Ui::showtext is a complete type, as the unique_ptr needs in order to delete
// it.
TextWindow::~TextWindow() = default;

void TextWindow::www_Click() {
    // A failed launch is not told.
    (void)openAddress(QUrl(toQString(settings_.EnergyAgencyAddress)));
}

void showTextWindow(QWidget *parent, int item, const TextWindowSources &sources) {
    // Loaded anew at every opening, modal over the main window and centred over it. The call
    // does not wait for it.
    auto *window = new TextWindow(textWindowOpening(item), sources, parent);
    // Closing the window, by OK_knapp too, also deletes it, so nothing here keeps the pointer or
    // frees it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showOverOwner();
}

} // namespace qel
