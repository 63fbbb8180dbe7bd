#pragma once
// The project file finder: drives, folders and the files matching a pattern; a click on a file shows what
// its head says (version, date, the ten description lines, the climate) without opening it.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace Ui {
class SokProjekt;
}

namespace qel {

class ProgramSettings;

class SokProjekt : public plat::Form {
    Q_OBJECT
public:
    struct State {
        std::filesystem::path folder; // the folder Dir1 shows
    };

    // settings gives the texts and the projects folder the finder starts in.
    SokProjekt(State &state, ProgramSettings &settings, QWidget *parent = nullptr);

    ~SokProjekt() override;

    plat::ComboBox *Drive1() const;
    plat::ListBox *Dir1() const;
    plat::ListBox *File1() const;
    plat::TextBox *Pattern() const;
    plat::Label *beskriv(int index) const;
    plat::Label *label(const char *name) const { return find<plat::Label>(name); }

    void Form_Load();
    // Dir1 moves to folder and File1 lists its files that match the pattern.
    void setFolder(const std::filesystem::path &folder);
    void refreshFiles();
    void File1_Click(const std::string &name);

private:
    void setPattern(const char *pattern);
    void tell(const std::string &text, const std::string &title = {});

    State &state_;
    ProgramSettings &settings_;
    // The control arrays of the form, gathered once.
    std::array<plat::Label *, 10> beskriv_{};
    std::unique_ptr<Ui::SokProjekt> ui_;
};

// Shows the finder modeless (brought forward when it is open); a finder already loaded goes on with the
// settings it was made with.
void showSokProjekt(ProgramSettings &settings);

} // namespace qel
