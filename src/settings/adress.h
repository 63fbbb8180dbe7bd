#pragma once
// The table of the program's folders and default files. Each entry is an AdressSpec; the table reaches
// every entry by a property, by its slot number and (for most) by a text name, forms full folder names and
// language-specific file names on request, files itself into the settings file and mirrors itself into
// the registry.
#include "common/key_value_lines.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace plat {
class RegistryStore;
}

namespace qel {

class ProgramSettings;
class Prompt;

class AdressSpec {
public:
    AdressSpec(); // Dir is the current folder at creation

    std::string Filename;     // may hold the placeholder "[Selected language]"
    std::string InfoFilename; // descriptive name, carried only
    std::string Dir;          // normally without a trailing separator
    std::int16_t Update = 1;  // 1: the folder follows the user's latest file choice

    // A copy without the information name.
    std::shared_ptr<AdressSpec> CopyOf() const;
    // The entry's five-line record; description is the record name.
    std::int16_t filing(KeyValueFile &file, std::int16_t direction, const std::string &description);
    // The four registry values "<prefix>_InfoFilename" (holding Filename), "_Filename" (holding
    // InfoFilename), "_Dir" and "_Update", in store; wrong words are reported through prompt.
    void FromTo_Reg(plat::RegistryStore &store, Prompt &prompt, std::string_view direction,
                    std::string_view prefix);
};

class Adress {
public:
    static constexpr int kSlots = 23;

    Adress();

    AdressSpec &Program() { return slot(0); }
    AdressSpec &Ini() { return slot(1); }
    AdressSpec &Language() { return slot(2); }
    AdressSpec &Climate() { return slot(4); }
    AdressSpec &ClimateKLM() { return slot(5); }
    AdressSpec &Schedule() { return slot(6); }
    AdressSpec &Project() { return slot(7); }
    AdressSpec &Material() { return slot(8); }
    AdressSpec &Window() { return slot(9); }
    AdressSpec &People() { return slot(10); }
    AdressSpec &Authority() { return slot(11); }
    AdressSpec &Ashrae() { return slot(12); }
    AdressSpec &Energy() { return slot(13); }
    AdressSpec &TypeBuild() { return slot(14); }
    AdressSpec &Reports() { return slot(15); }
    AdressSpec &HeatPlant() { return slot(16); }
    AdressSpec &Primenergy() { return slot(17); }
    AdressSpec &TypeStart1() { return slot(18); }
    AdressSpec &TypeStart2() { return slot(19); }
    AdressSpec &ClimateControl() { return slot(20); }
    AdressSpec &TypeStart3() { return slot(21); }
    AdressSpec &AverageYear() { return slot(22); }

    // Slot 0..22; any other index throws vb::SubscriptOutOfRange.
    AdressSpec &AressReg(int index);
    // Puts the entry into the slot (and so behind the slot's property).
    void Change(int index, std::shared_ptr<AdressSpec> newAdress);

    ProgramSettings *Parent() const { return parent_; }
    void setParent(ProgramSettings *parent) { parent_ = parent; }

    // The default folders and files under the base folder; Schedule, Primenergy, the spare slot and every
    // Update keep their values. Returns true.
    bool Reset(const std::string &curdir);

    // The resolved folder of the entry with that text name; a folder that no longer exists is looked for
    // under the data root. An unknown name is reported through the parent's prompt and gives "".
    std::string DirName(std::string_view name);
    // The file name of the entry with that text name, in language form where the entry has one.
    std::string Filename(std::string_view name);

    std::int16_t filing(KeyValueFile &file, std::int16_t direction, const std::string &description);
    void Transfer_One_FromTo_Reg(plat::RegistryStore &store, Prompt &prompt, std::string_view direction);

    // The folder check behind DirName, for a folder text.
    std::string ResolveFolder(std::string folder) const;
    // The stored name with the language placeholder filled in and the extension replaced.
    std::string LanguageFileName(const std::string &stored, std::string_view extension) const;

private:
    AdressSpec &slot(int index);
    // Tells the user through the parent's prompt; a table without a parent has nobody to tell.
    void report(const std::string &text) const;

    std::array<std::shared_ptr<AdressSpec>, kSlots> slots_;
    ProgramSettings *parent_ = nullptr;
};

} // namespace qel
