#pragma once
// The standard-building dialog: the catalogue's types and standard buildings with their information texts,
// the building's length, width and storeys, and in edit mode the catalogue's maintenance. OK starts a new,
// untitled project from the chosen standard building, scaled to the entered dimensions. Modeless.
#include "climate/site_choice.h"
#include "common/required_function.h"
#include "tools/standard_catalogue.h"

#include "platform/atomic_file.h"
#include "platform/qt/form.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace Ui {
class EasyInput;
}

namespace qel {
class Language;
class Prompt;
struct Project;

struct EasyInputContext {
    tools::CatalogueFolders folders;
    const Language &language;
    Prompt &prompt;
    // Starts from the project file, moved to the site (none: its own climate stays) and scaled with the
    // given dimensions; true when the project was started.
    RequiredFunction<bool(const std::string &file, const std::string &title, double length, double width,
                          double storeys, std::optional<std::int32_t> site)>
        start;
    // The climates of both climate folders, listed when the dialog loads.
    RequiredFunction<sites::ClimateFileSites()> climates;
    // Writes the open project to the file (the open project's own file name is kept).
    RequiredFunction<plat::WriteResult(const std::filesystem::path &file)> storeProject;
    // The open project and the figures of its latest calculation, for the summary block.
    RequiredFunction<const Project &()> project;
    RequiredFunction<tools::SummaryFigures()> figures;
};

class EasyInput : public plat::Form {
    Q_OBJECT
public:
    explicit EasyInput(EasyInputContext context, QWidget *parent = nullptr);
    ~EasyInput() override;

    QListWidget *I_Type() const;
    QListWidget *I_Constr() const;
    QPlainTextEdit *I_Info() const;
    QListWidget *I_Site() const;
    // The row of I_Site whose climate OK applies; -1: none.
    int siteIndex() const { return SiteIndex_; }
    QLineEdit *dimension(int i) const; // 0 length, 1 width, 2 storeys
    QWidget *ChangeMenu() const;
    QLineEdit *ChangeName() const;

    // Lists the types again and chooses the preferred row (row 0 when out of range); answers the count.
    int PrintAllTypes(int row);
    void PrintAllConstruction(int row);
    void ok_Click();
    // Edit mode: shows or hides the nine maintenance buttons.
    void setEditMode(bool on);
    // Opens the change panel in mode 1 to 6.
    void openChange(int mode);
    void ChangeOk_Click();

private:
    QString text(int n) const;
    void typeChosen();
    void constructionChosen();
    void listSites();
    const tools::CatalogueType *chosenType() const;
    const tools::Construction *chosenConstruction() const;
    void tell(const std::string &message);
    bool storeInfo(const std::filesystem::path &file);

    std::unique_ptr<Ui::EasyInput> ui_;
    EasyInputContext c_;
    std::vector<tools::CatalogueType> types_;
    std::vector<tools::Construction> constructions_;
    int changeMode_ = 0;
    std::vector<std::int32_t> SiteNumbers_;
    int SiteIndex_ = -1;
};

// The File menu's "standard building" entry: one dialog, modeless.
EasyInput &showEasyInput(QPointer<EasyInput> &shown, EasyInputContext context);

} // namespace qel
