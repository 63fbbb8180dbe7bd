#pragma once
// "BBR 2006:12": the five sections of the building regulations on energy use, chosen from a list. The
// statute's own text does not ship with the program: each section is named with its place in the
// regulations, and the authority's page, where the text is published, opens through the desktop.
#include "common/required_function.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class BBR;
}

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

class BBR;

struct RegulationTextContext {
    std::string authorityAddress;
    RequiredFunction<bool(const QUrl &)> openAddress;
    plat::FormSlot<BBR> &kept; // the program's one window, kept while closed
};

struct BBRState {};

class BBR : public plat::Form {
    Q_OBJECT
public:
    using State = BBRState;
    BBR(State &state, RegulationTextContext context, QWidget *parent = nullptr);
    ~BBR() override;

    int ShownText() const { return ShownText_; }
    void SelText_Click();
    void OpenPage_Click();

private:
    std::unique_ptr<Ui::BBR> ui_;
    RegulationTextContext ctx_;
    int ShownText_ = 0;
};

// The five section titles, in the list's order.
extern const char *const kRegulationSectionTitles[5];

// Opens the window modeless in the context's slot (brought to the front when it is open).
void showBBR(RegulationTextContext context);
// The window's context with the building authority's address, its page opened by the desktop.
RegulationTextContext regulationTextContext(std::string authorityAddress, plat::FormSlot<BBR> &kept);

} // namespace qel
