/*
 * Lets the user choose a climate site from a list or by clicking one of two maps, Sweden and
 * Estonia. SiteList holds the site table, the group shown and the choice; the dialog draws from it
 * and passes clicks to it. A list row and a map click both end in showChosenSite, and ok hands the
 * choice to the project. The constructor only connects the controls, so activateSites has to
 * follow before there is anything to choose.
 */
#include "climate/forms/sel_ort.h"

#include "climate/climate_globals.h"
#include "climate/climate_host.h"
#include "climate/forms/climate_windows_state.h"
#include "climate/forms/site_map.h"
#include "climate/map_outlines.h"
#include "climate/site_choice.h"
#include "common/canvas.h"
#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/language.h"
#include "ui_sel_ort.h"

namespace qel {

using plat::toQString;

namespace {

// The map ranges in degrees: left, top, right, bottom.
struct Range {
    // Top is greater than bottom because latitude grows northwards while the picture is drawn from
    // the top down.
    double left, top, right, bottom;
};
// The first range is used when a chosen site is shown, the second when only the group is; they
// differ by half a degree on the left and 0.2 at the top.
constexpr Range kSwedenShown{8.15, 69.2, 26, 54.3};
constexpr Range kSwedenGroup{8.65, 69, 26, 54.3};
constexpr Range kEstonia{21.0, 59.75, 28.5, 57.5};

} // namespace

// Estonia's controls in STrag appear only if the actions ask for them, and the button nompa only
// if there is a list dialog to open.
SelOrt::SelOrt(State &, ClimateGlobals &g, ClimateHost &host, const Language &language,
               const Services &services, Actions actions)
    : Form("sel_ort"), g_(g), host_(host), language_(language), services_(services),
      actions_(std::move(actions)) {
    ui_ = std::make_unique<Ui::SelOrt>();
    ui_->setupUi(this);
    adoptControls();
    Karta = ui_->Karta;
    EstoniaMap = ui_->Estonia;
    Ortlista = ui_->Ortlista;
    Lage = ui_->Läge;
    sites_ = std::make_unique<SiteList>(*Ortlista, *Lage);
    if (actions_.estonia)
        ui_->STrag->show();

    // The pointer's position and the chosen site's data are shown, never read back.
    NumericBoxes &boxes = numericBoxes(*this, services);
    for (plat::TextBox *shown : {ui_->myLa, ui_->MyLo, ui_->IdNr, ui_->latb, ui_->longb, ui_->tempb})
        boxes.words(shown);

    // The map scale is in degrees, so x is the longitude and y the latitude of the pointer, with
    // no conversion.
    auto readout = [this](double x, double y) {
        ui_->myLa->setText(toQString(Format(y, "0.00", services_.numberFormat())));
        ui_->MyLo->setText(toQString(Format(x, "0.00", services_.numberFormat())));
    };
    auto press = [this](double x, double y) { mapClick(x, y); };
    new MapMouse(*Karta, press, readout);
    new MapMouse(*EstoniaMap, press, readout);

    // The current row also changes while code refills the list; filling() keeps those changes from
    // being taken as a choice.
    connect(Ortlista, &QListWidget::currentRowChanged, this, [this](int) {
        if (!sites_->filling())
            showChosenSite();
    });
    connect(Lage, &QCheckBox::clicked, this, [this] { lageClick(); });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { ok(); });
    connect(ui_->Command2, &QPushButton::clicked, this, [this] { Unload(); });
    connect(ui_->ask_0, &QPushButton::clicked, this, [this] { host_.message(host_.Strings(2934)); });
    connect(ui_->nompa, &QPushButton::clicked, this, [this] {
        Unload();
        if (actions_.optionalOpenList)
            actions_.optionalOpenList();
    });

    // Without the list dialog the button has nowhere to go.
    ui_->nompa->setVisible(static_cast<bool>(actions_.optionalOpenList));
    TranslateFormTexts(*this, language_);
}

SelOrt::~SelOrt() = default;

// Opens the site list and draws the maps as a first picture. An empty folder leaves nothing to
// choose from, so the dialog closes at once.
void SelOrt::activateSites() {
    const auto opened = sites_->open(g_, host_, actions_.climateFolder, actions_.language,
                                     &actions_.askBbrZone, *ui_->BBRZon);
    if (opened == SiteList::Opened::EmptyFolder) {
        Unload();
        return;
    }
    // With no current row there is no site to show, so the map gets the dots of the group alone.
    if (Ortlista->currentRow() < 0)
        drawMap(*Karta, kSwedenGroup.left, kSwedenGroup.top, kSwedenGroup.right, kSwedenGroup.bottom,
                "Sweden", false);
    if (opened == SiteList::Opened::SiteNotListed)
        drawMap(*EstoniaMap, kEstonia.left, kEstonia.top, kEstonia.right, kEstonia.bottom, "Estonia", false);
}

// Turns the selected row into the chosen site, then shows its data and redraws both maps with it
// marked. Without a selected site everything stays as it was.
void SelOrt::showChosenSite() {
    const sites::SiteEntry *e = sites_->chooseSelected();
    if (!e)
        return;
    showSite(*ui_, *e, services_.numberFormat().decimalSign);
    drawMap(*Karta, kSwedenShown.left, kSwedenShown.top, kSwedenShown.right, kSwedenShown.bottom, "Sweden",
            true);
    drawMap(*EstoniaMap, kEstonia.left, kEstonia.top, kEstonia.right, kEstonia.bottom, "Estonia", true);
}

// The list is refilled first and the maps follow, without a marked site, since the old choice need
// not belong to the new group.
void SelOrt::lageClick() {
    sites_->fill();
    drawMap(*Karta, kSwedenGroup.left, kSwedenGroup.top, kSwedenGroup.right, kSwedenGroup.bottom, "Sweden",
            false);
    drawMap(*EstoniaMap, kEstonia.left, kEstonia.top, kEstonia.right, kEstonia.bottom, "Estonia", false);
}

// Draws one map from scratch: background, scale in degrees, land, the dots of the group and, if
// asked for, the chosen site.
void SelOrt::drawMap(plat::PictureBox &box, double left, double top, double right, double bottom,
                     const char *country, bool withChosen) {
    Canvas &c = box.canvas();
    // The colour is set before cls, which clears the picture to it.
    c.setBackColor(rgbColor(214, 232, 245));
    c.cls();
    c.scale(left, top, right, bottom);
    // The land first, the sites over it.
    drawLand(c, country);
    auto dot = [&](const sites::SiteEntry &e, double radius, RgbColor fill) {
        // The table stores eastern longitudes as negative numbers: -18 is drawn at x = 18, inside
        // the Swedish range of 8.15 to 26. Without the sign change the dot would fall outside the
        // map.
        drawSiteDot(c, -e.longitude, e.latitude, radius, fill);
    };
    const sites::SiteTable &table = sites_->table();
    for (int i : sites::listRows(table, sites_->oldGroup()))
        dot(table.entries[static_cast<size_t>(i)], 0.2, rgbColor(255, 0, 0));
    // The chosen site comes last and larger, 0.5 against 0.2, so its yellow dot covers the red one
    // of the same site.
    if (withChosen && sites_->chosen())
        dot(table.entries[static_cast<size_t>(*sites_->chosen())], 0.5, rgbColor(255, 255, 0));
    box.refresh();
}

// Looks for a site near the clicked point in the same group that drawMap draws. A click with no
// site near it drops the earlier choice and tells the user.
void SelOrt::mapClick(double x, double y) {
    const auto nearest = sites::nearestSite(sites_->table(), sites_->oldGroup(), x, y);
    if (!nearest) {
        sites_->forget();
        host_.message(host_.Strings(2945));
        return;
    }
    if (sites_->select(*nearest))
        showChosenSite();
}

// Stores the zone setting first, so it is kept even if accept fails and the dialog stays open.
// After a successful read afterRead runs before afterOk; the remaining outcomes run afterOk alone.
void SelOrt::ok() {
    actions_.askBbrZone = static_cast<std::int16_t>(ui_->BBRZon->Value());
    const auto outcome = sites_->accept(g_, host_);
    if (outcome == sites::Acceptance::NothingChosen || outcome == sites::Acceptance::ReadFailed)
        return; // the dialog stays, the project as it was
    Unload();
    if (outcome == sites::Acceptance::Read)
        actions_.afterRead();
    actions_.afterOk();
}

// Loads and shows the form before activateSites fills it, since the constructor neither opens the
// site list nor draws a map.
SelOrt &showSelOrt(ClimateWindowsState &windows, ClimateGlobals &g, ClimateHost &host,
                   const Language &language, const Services &services, SelOrt::Actions actions) {
    SelOrt &form =
        plat::showInFrontModal(windows.selOrt().load(g, host, language, services, std::move(actions)));
    form.activateSites();
    return form;
}

} // namespace qel
