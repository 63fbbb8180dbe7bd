/*
 * Lets the user choose a standard climate site from a list or a map that share one selection, the
 * list's current row. List_Click fills the rows and siteOfRow_ together, which ties a row to its
 * site number. A map click selects the matching row, and the row change redraws the map; moving
 * the pointer highlights the nearest match without touching the row. ok() hands the selected row's
 * site to acceptStandardSite and calls afterRead once the climate was read.
 */
#include "climate/forms/sel_ort_sveby.h"

#include "climate/climate_globals.h"
#include "climate/climate_host.h"
#include "climate/forms/climate_windows_state.h"
#include "climate/forms/site_map.h"
#include "climate/map_outlines.h"
#include "climate/site_choice.h"
#include "climate/sveby16_data.h"
#include "common/canvas.h"
#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/language.h"
#include "ui_sel_ort_sveby.h"

#include <cmath>

namespace qel {

using plat::toQString;

namespace {

// Map edges in degrees, longitude for left and right, latitude for top and bottom. The top is the
// larger number, so north is up.
constexpr double kLeft = 9.6, kTop = 69.5, kRight = 26.2, kBottom = 55.1;

} // namespace

QColor zoneColour(int zone) {
    switch (zone) {
    case 0:
        return {255, 255, 65};
    case 1:
        return {65, 149, 209};
    case 2:
        return {65, 197, 125};
    case 3:
        return {255, 65, 65};
    // A zone outside 0 to 3 is shown in white.
    default:
        return {255, 255, 255};
    }
}

SelOrtSveby::SelOrtSveby(State &, ClimateGlobals &g, ClimateHost &host, const Language &language,
                         const Services &services, Actions actions)
    : Form("sel_ort_sveby"), g_(g), host_(host), language_(language), services_(services),
      actions_(std::move(actions)) {
    ui_ = std::make_unique<Ui::SelOrtSveby>();
    ui_->setupUi(this);
    adoptControls();
    List_ = {ui_->List_0, ui_->List_1};
    Karta = ui_->Karta;
    Ortlista = ui_->Ortlista;
    new MapMouse(
        *Karta, [this](double x, double y) { mapClick(x, y); },
        [this](double x, double y) { mapMove(x, y); });
    plat::onEach(List_, &QPushButton::clicked, this, [this](int i) { List_Click(i); });
    // The dots are redrawn first because Drawdot only adds a highlight and would leave the
    // previous one standing. filling_ mutes the handler while List_Click rebuilds the rows.
    connect(Ortlista, &QListWidget::currentRowChanged, this, [this](int) {
        if (filling_ || selectedSite() == 0)
            return;
        DrawSiteDots();
        Drawdot(selectedSite());
    });
    connect(ui_->ask_0, &QPushButton::clicked, this, [this] { host_.message(host_.Strings(2934)); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    TranslateFormTexts(*this, language_);

    ui_->VOrtF->setVisible(g_.SvebySiteNr > 0);
    // The rows must exist before selectSite can find the project's site among them, and the row
    // handler is already connected, so selecting it also draws its highlight and texts.
    List_Click(0);
    if (g_.SvebySiteNr > 0)
        selectSite(g_.SvebySiteNr);
}

SelOrtSveby::~SelOrtSveby() = default;

// Sites are numbered from 1, which leaves 0 free to mean that no row is selected.
int SelOrtSveby::selectedSite() const {
    const int row = Ortlista->currentRow();
    return row >= 0 && row < static_cast<int>(siteOfRow_.size()) ? siteOfRow_[static_cast<size_t>(row)] : 0;
}

// A number that no row holds, such as 0, leaves the selection as it was.
void SelOrtSveby::selectSite(int site) {
    for (size_t row = 0; row < siteOfRow_.size(); ++row)
        if (siteOfRow_[row] == site)
            Ortlista->setCurrentRow(static_cast<int>(row));
}

void SelOrtSveby::List_Click(int index) {
    const SVEBY16_DataClass &d = g_.ProjectClimate->D();
    filling_ = true;
    Ortlista->Clear();
    siteOfRow_.clear();
    // One slot more than there are sites, so that site numbers index it directly; slot 0 is not
    // used.
    std::vector<bool> listed(static_cast<size_t>(d.NrOfSite) + 1, false);
    for (int k = 1; k <= d.NrOfSite; ++k) {
        int site = k;
        if (index != 0) {
            // South to north; of equal latitudes the lower number first.
            double lowest = 100;
            // Each pass picks the southernmost site not yet listed. The start value 100 lies above
            // every real latitude, and the strict comparison keeps the lower number on a tie:
            // latitudes 59.3, 55.6 and 59.3 give the order 2, 1, 3.
            for (int n = 1; n <= d.NrOfSite; ++n)
                if (!listed[static_cast<size_t>(n)] && d.Latitude(n) < lowest) {
                    lowest = d.Latitude(n);
                    site = n;
                }
        }
        listed[static_cast<size_t>(site)] = true;
        siteOfRow_.push_back(site);
        Ortlista->AddItem(toQString(d.SiteName(site)));
    }
    // Done while filling_ is still set, so the handler stays quiet and the map is drawn once
    // below, without a highlight.
    Ortlista->setCurrentRow(-1);
    filling_ = false;
    DrawSiteDots();
}

void SelOrtSveby::DrawSiteDots() {
    const SVEBY16_DataClass &d = g_.ProjectClimate->D();
    Canvas &c = Karta->canvas();
    c.setBackColor(rgbColor(255, 255, 255));
    c.cls();
    // After this the canvas counts in degrees, so outlines and dots can be placed by longitude and
    // latitude.
    c.scale(kLeft, kTop, kRight, kBottom);
    drawLand(c, "Sweden");
    for (int n = 1; n <= d.NrOfSite; ++n)
        drawSiteDot(c, d.Longitud(n), d.Latitude(n), 0.2, rgbColor(255, 0, 0));
    Karta->refresh();
}

// Also used for the site under the pointer, so the texts may describe another site than the
// selected row.
void SelOrtSveby::Drawdot(int site) {
    const SVEBY16_DataClass &d = g_.ProjectClimate->D();
    Canvas &c = Karta->canvas();
    drawSiteDot(c, d.Longitud(site), d.Latitude(site), 0.3, rgbColor(255, 255, 0));
    Karta->refresh();
    const std::string sign = services_.numberFormat().decimalSign;
    ui_->OrtNamnet->setCaption(toQString(d.SiteName(site)));
    ui_->Lan->setCaption(toQString(d.Lan(site)));
    ui_->BBR->setCaption(toQString(vb::CStr(d.BBR(site), sign)));
    // The colour needs a whole zone, while the caption shows the value unrounded; halves go to the
    // even number, so 2.5 is coloured as zone 2.
    const QColor colour = zoneColour(static_cast<int>(vb::roundHalfEven(d.BBR(site))));
    for (plat::Label *label : {ui_->Label4_2, ui_->BBR}) {
        QPalette p = label->palette();
        p.setColor(QPalette::Window, colour);
        label->setPalette(p);
        // Without this Qt does not paint the label's own background and the colour would not show.
        label->setAutoFillBackground(true);
    }
    ui_->LatLong->setCaption(toQString(Format(d.Latitude(site), "0.00", services_.numberFormat()) + " : " +
                                       Format(d.Longitud(site), "0.00", services_.numberFormat())));
    ui_->FileN->setCaption(toQString(d.Filename(site)));
    ui_->VOrtF->show();
}

void SelOrtSveby::mapMove(double x, double y) {
    const SVEBY16_DataClass &d = g_.ProjectClimate->D();
    if (d.NrOfSite < 1)
        return;
    // The lookup takes latitude first, hence y before x.
    const int n = d.SelSiteFromLatAndLong(static_cast<float>(y), static_cast<float>(x));
    if (n < 1)
        return;
    DrawSiteDots();
    Drawdot(n);
    auto *label = ui_->Show_site;
    label->setCaption(toQString(d.SiteName(n)));
    // The label must fit its new text before its width is used below.
    label->adjustSize();
    Canvas &c = Karta->canvas();
    // The label's width turned from pixels into degrees: 80 pixels on a map 400 wide give 80 / 400
    // * 16.6 = 3.32. The lower limit of 1 prevents a division by zero.
    const double width =
        label->width() / std::max(1.0, static_cast<double>(Karta->width())) * (kRight - kLeft);
    const double top = y < 60 ? y + 1 : y - 1;
    // The label is put on the side facing the middle of the map. At 15 east, 58 north it starts at
    // 16, 59; at 22 east, 65 north and 3.32 wide it starts at 17.68, 64.
    const double left = x < 20 ? x + 1 : x - 1 - width;
    label->move(static_cast<int>(c.toPixelX(left)), static_cast<int>(c.toPixelY(top)));
}

void SelOrtSveby::mapClick(double x, double y) {
    const SVEBY16_DataClass &d = g_.ProjectClimate->D();
    if (d.NrOfSite < 1)
        return;
    selectSite(d.SelSiteFromLatAndLong(static_cast<float>(y), static_cast<float>(x)));
}

void SelOrtSveby::ok() {
    // The selected row decides, not the dot last highlighted by the pointer.
    const auto outcome = sites::acceptStandardSite(g_, host_, selectedSite());
    if (outcome != sites::Acceptance::Read)
        return; // nothing chosen, or the reading failed: the project as it was
    Unload();
    actions_.afterRead();
}

SelOrtSveby &showSelOrtSveby(ClimateWindowsState &windows, ClimateGlobals &g, ClimateHost &host,
                             const Language &language, const Services &services,
                             SelOrtSveby::Actions actions) {
    SelOrtSveby &form = windows.selOrtSveby().load(g, host, language, services, std::move(actions));
    form.showInFront();
    return form;
}

} // namespace qel
