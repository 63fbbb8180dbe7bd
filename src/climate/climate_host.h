#pragma once
// What the climate code needs from the rest of the program: language texts, message boxes, the folder
// table of the settings, the file-finder window and a few switches of the main and start windows.
// The climate code reaches nothing of these through globals, so it runs alone in tests; the program
// gives it an implementation that forwards to the settings object, the prompt and the windows.
#include "common/services.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

class ClimatInfoClass;

enum class ClimateIcon { None, Exclamation };

class ClimateHost {
public:
    virtual ~ClimateHost() = default;

    // Language text n of the chosen language file.
    virtual std::string Strings(int n) { return "<" + std::to_string(n) + ">"; }
    // What reading a number of the climate files beyond any number asks; nothing: answered unattended.
    virtual std::optional<Services> services() { return std::nullopt; }
    // Start text n, the built-in texts that the file-finder window shows; empty when there is none.
    virtual std::string LStrings(int) { return {}; }

    // A message box with an OK button.
    virtual void message(const std::string &text, ClimateIcon icon = ClimateIcon::None,
                         const std::string &title = {}) = 0;

    // The folder table of the settings: entries "Climate", "ClimateKLM", "Program", "Energy", "Ashrae",
    // "AverageYear". Dir is the folder without a trailing separator.
    virtual std::string folderDir(std::string_view entry) = 0;
    virtual void setFolderDir(std::string_view, const std::string &) {}
    virtual std::string folderFileName(std::string_view) { return {}; }
    virtual void setFolderFileName(std::string_view, const std::string &) {}
    virtual std::string folderInfoFileName(std::string_view) { return "ClimateFiles.qei"; }

    // The data root: the folder that holds Climate/ (the settings' Wsx).
    virtual std::string dataRoot() = 0;

    // The climate-set information object of the settings; nullptr when there is none.
    virtual ClimatInfoClass *climatInfo() { return nullptr; }

    // The file finder for a library entry ("Energy", "Ashrae", "AverageYear"): the full path of the
    // entry's file, after letting the user look for it when it is missing; nothing when the user skips
    // it or the file does not exist.
    virtual std::optional<std::string> openLibraryFile(std::string_view entry,
                                                       const std::string &description) = 0;

    // The file finder over the climate folder: key "CLM" followed by the beginning of a file name, or
    // "OneMissingCLM" followed by a site number. The chosen file's name without folder, or nothing.
    virtual std::optional<std::string> chooseClimateFile(const std::string &, const std::string &) {
        return std::nullopt;
    }

    // Start-up: whether the program is starting, and the start window's status line.
    virtual bool programStarting() { return false; }
    virtual void startupStatus(const std::string &) {}

    // The main window's climate menu: the statistics entry hidden with an empty caption, the humidity
    // entry shown or hidden, the separators made to follow the entries.
    virtual void climateMenuNoStatistics() {}
    virtual void climateMenuHumidity(bool) {}
    virtual void climateMenuSeparators() {}

    // The building-regulation question: asked after a reading when GetBBRZone is 1 and no edition is
    // chosen; the window sets the two editions.
    virtual std::int16_t GetBBRZone() { return 0; }
    virtual void askBbrEdition(std::int16_t &, std::int16_t &) {}
};

} // namespace qel
