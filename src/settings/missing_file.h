#pragma once
// Resolving a data file that is not where the settings say: the answer protocol between the missing
// data-file window and the search that waits for it, the best-match rule that preselects a file, and the
// window's reset actions. The window itself is in settings/forms/missing_file_window.h.
//
// The answer travels through fields of the settings object: AnserString holds the state ("¤seek" while
// the window waits, then "¤ok", "¤Skip", "¤Unload" or "¤Terminated"), AnserString2 the folder,
// AnserString3 the file name and AnserLogical the check box. IniDirChosen turns 1 when the window goes.
#include "common/clock.h"
#include "common/prompt.h"
#include "platform/registry_store.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// The first character is the currency sign U+00A4.
inline constexpr std::string_view kAnswerSeek = "¤seek";
inline constexpr std::string_view kAnswerOk = "¤ok";
inline constexpr std::string_view kAnswerSkip = "¤Skip";
inline constexpr std::string_view kAnswerUnload = "¤Unload";
inline constexpr std::string_view kAnswerTerminated = "¤Terminated";

// The settings fields the window answers through; bound by whoever opens it.
struct MissingFileAnswerFields {
    std::string &AnserString;
    std::string &AnserString2;
    std::string &AnserString3;
    std::int16_t &AnserLogical;
    std::int16_t &IniDirChosen;
};

// The handlers' side of the protocol.
void answerAccepted(const MissingFileAnswerFields &f, const std::string &folder, std::int16_t checked);
void answerSkipped(const MissingFileAnswerFields &f);
// The window was unloaded: a waiting answer becomes "¤Unload"; the wait ends.
void answerWindowUnloaded(const MissingFileAnswerFields &f);
// The window object ended otherwise: a waiting answer becomes "¤Terminated"; the wait ends.
void answerWindowTerminated(const MissingFileAnswerFields &f);

// The opener's side: call after showing the window (with IniDirChosen cleared before showing). Marks the
// answer as waiting and handles events until a handler has answered or the window has gone.
void waitForMissingFileAnswer(MessageLoop &loop, const MissingFileAnswerFields &f);

// How far two names agree from their beginning, letters compared in upper case: 0 when the first
// characters differ, otherwise one more than the number of agreeing characters, at most the shorter
// length + 2. A name that differs only in letter case scores its length + 1.
std::int16_t ANTALBOKSTÄVER(std::string_view A, std::string_view B);

// The entry to preselect for the wanted name: the first with the highest score, or an exact
// (case-sensitive) match at once. -1 for an empty list.
int bestMatchingFile(const std::vector<std::string> &names, std::string_view wanted);

// The flag shown for a language name: 0 English, 1 Swedish, 2 German, -1 none.
int languageFlagIndex(std::string_view definedLanguage);

// Appends "Date", the date and time, " No knowledge of you language:" and the name to the start log
// "Language_Error.Err" in the temporary folder.
bool logUnknownLanguage(const std::filesystem::path &tempFolder, std::string_view languageName,
                        const LocalTime &now);

// The reset buttons. Both remove the program's settings files ("qel.ini", any letter case) from the
// given folders; "Reset" removes the traces of every known version, "Reset all" the maker's whole key.
// Everything acts on our own registry store only.
void deleteSettingsFiles(const std::vector<std::filesystem::path> &folders);
void removeAllVersions(plat::RegistryStore &store, Prompt *prompt);
void removeMakersKey(plat::RegistryStore &store, Prompt *prompt);

} // namespace qel
