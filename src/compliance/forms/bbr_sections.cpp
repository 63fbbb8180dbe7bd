/*
 * Shows a short description of one of five regulation sections and opens the authority's page on
 * request. The list's index selects the entry in two parallel arrays, titles and contents, which
 * must therefore keep the same order and length. The window lives in a slot owned by the caller
 * and is built on the first call; later calls bring that same window forward.
 */
#include "compliance/forms/bbr_sections.h"

#include "common/forms/window_slot.h"
#include "platform/qt/qt_convert.h"
#include "ui_bbr_sections.h"

#include <QDesktopServices>

namespace qel {

using plat::toQString;

// The titles are the window's own texts ("Beäkning" as the regulation window has always spelled it).
const char *const kRegulationSectionTitles[5] = {
    "Specifik energianvändning för lokaler", "Specifik energianvändning för bostäder", "Specifik fläkteffekt",
    "Beäkning av genomsnittligt värmegenomgångskoefficient", "Krav på värmegenomgångskoefficienter"};

namespace {

// What each section is about, and where the regulations hold it.
const char *const kSectionContents[5] = {
    "Avsnitt 9 Energihushållning, krav på lokaler: byggnadens specifika energianvändning och "
    "genomsnittliga värmegenomgångskoefficient för klimatzonerna, med tillägg för uteluftsflöde.",
    "Avsnitt 9 Energihushållning, krav på bostäder: byggnadens specifika energianvändning och "
    "genomsnittliga värmegenomgångskoefficient, med lägre gränser för en- och tvåbostadshus med "
    "direktverkande elvärme; hushållsenergi ingår inte.",
    "Avsnitt 9 Energihushållning, effektiv elanvändning: allmänna råd om högsta specifika fläkteffekt (SFP) "
    "för fyra slag av ventilationssystem vid dimensionerande luftflöde.",
    "Avsnitt 9 Energihushållning, definitioner: genomsnittlig värmegenomgångskoefficient, summan av "
    "U-värde gånger area för byggnadsdelarna samt linjära och punktformiga köldbryggor, delad med den "
    "omslutande arean.",
    "Avsnitt 9 Energihushållning: högsta U-värden för tak, vägg, golv, fönster och ytterdörr, och skärpta "
    "värden för en- och tvåbostadshus med direktverkande elvärme."};

} // namespace

// The titles are added before the signal is connected, so filling the list triggers nothing. The
// closing call to SelText_Click is needed because a combo box sends no change signal when its
// index already is 0, and the description would stay blank.
BBR::BBR(State &, RegulationTextContext context, QWidget *parent)
    : plat::Form(QStringLiteral("BBR"), parent), ui_(std::make_unique<Ui::BBR>()), ctx_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    ui_->Head->setBlankWhite(true);
    for (const char *t : kRegulationSectionTitles)
        ui_->SelText->AddItem(QString::fromUtf8(t));
    connect(ui_->SelText, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { SelText_Click(); });
    connect(ui_->OpenPage, &QPushButton::clicked, this, &BBR::OpenPage_Click);
    ui_->SelText->setListIndex(0);
    SelText_Click();
}

BBR::~BBR() = default;

// An index outside 0 to 4, such as the -1 of a list without a choice, falls back to the first
// section, so both array lookups stay in range.
void BBR::SelText_Click() {
    const int i = ui_->SelText->ListIndex();
    ShownText_ = i >= 0 && i < 5 ? i : 0;
    ui_->TextImage->setCaption(
        QString::fromUtf8(kRegulationSectionTitles[ShownText_]) + QStringLiteral("\n\n") +
        QString::fromUtf8(kSectionContents[ShownText_]) +
        QStringLiteral("\n\nFörfattningstexten finns inte i programmet. Den publiceras av Boverket: ") +
        toQString(ctx_.authorityAddress));
}

void BBR::OpenPage_Click() {
    // A failed launch is not told.
    (void)ctx_.openAddress(QUrl(toQString(ctx_.authorityAddress)));
}

// The slot is taken from the context before the context is moved into the window. When the window
// is already loaded, the context passed now is dropped and the window goes on with its first one.
void showBBR(RegulationTextContext context) {
    plat::FormSlot<BBR> &slot = context.kept;
    if (!slot.isLoaded())
        slot.load(std::move(context));
    slot.form()->showInFront();
}

// The slot is held by reference, so it must outlive the context and a window made from it.
RegulationTextContext regulationTextContext(std::string authorityAddress, plat::FormSlot<BBR> &kept) {
    return {.authorityAddress = std::move(authorityAddress),
            .openAddress = [](const QUrl &address) { return QDesktopServices::openUrl(address); },
            .kept = kept};
}

} // namespace qel
