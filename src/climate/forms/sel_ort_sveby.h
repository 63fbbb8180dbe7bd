#pragma once
// The choice of a 2016 standard climate site: the catalogue's sites as a list (alphabetical or from south
// to north) and as dots on a map of Sweden. The site under the pointer is highlighted; a click or a row
// chooses it, and OK reads its climate and makes it the project's.
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form_controls.h"

#include <QImage>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class SelOrtSveby;
}

namespace qel {

class ClimateHost;
class Language;
struct ClimateGlobals;
struct ClimateWindowsState;

class SelOrtSveby : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    struct Actions {
        RequiredFunction<void()> afterRead; // zone, change stamp, calculation, result diagrams
    };
    SelOrtSveby(State &state, ClimateGlobals &g, ClimateHost &host, const Language &language,
                const Services &services, Actions actions);
    ~SelOrtSveby() override;

    void List_Click(int index);
    // The pointer over the map, and a click, at x east longitude and y latitude.
    void mapMove(double x, double y);
    void mapClick(double x, double y);
    void ok();

    // The site of the selected row; 0 without a selection.
    int selectedSite() const;
    int siteOfRow(int row) const { return siteOfRow_.at(static_cast<size_t>(row)); }
    QImage mapImage() const { return Karta->canvas().image(); }

private:
    void DrawSiteDots();
    void Drawdot(int site);
    void selectSite(int site);

    ClimateGlobals &g_;
    ClimateHost &host_;
    const Language &language_;
    Services services_;
    Actions actions_;
    std::vector<int> siteOfRow_;
    bool filling_ = false;
    plat::PictureBox *Karta = nullptr;
    plat::ListBox *Ortlista = nullptr;
    std::unique_ptr<Ui::SelOrtSveby> ui_;
    std::array<plat::CommandButton *, 2> List_{};
};

// The climate zone's colour.
QColor zoneColour(int zone);

SelOrtSveby &showSelOrtSveby(ClimateWindowsState &windows, ClimateGlobals &g, ClimateHost &host,
                             const Language &language, const Services &services,
                             SelOrtSveby::Actions actions);

} // namespace qel
