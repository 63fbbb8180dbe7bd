#include "settings/missing_file.h"

#include "common/clock.h"
#include "platform/atomic_file.h"
#include "platform/binary_io.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "settings/versions.h"

#include <algorithm>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

// UTF-8 to code points; a broken byte stands for itself, so nothing is skipped.
std::u32string codePoints(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = !(b >= 0x80 && b < 0xC0) && i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(ok ? cp : b);
        i += ok ? 1 + extra : 1;
    }
    return out;
}

// Upper case of the letters of the Windows code page's Latin range.
char32_t upper(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    return c;
}

std::string upperAscii(std::string_view s) {
    std::string out(s);
    for (char &c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 0x20);
    return out;
}

} // namespace

void answerAccepted(const MissingFileAnswerFields &f, const std::string &folder, std::int16_t checked) {
    f.AnserString = kAnswerOk;
    f.AnserLogical = checked;
    f.AnserString2 = folder;
}

void answerSkipped(const MissingFileAnswerFields &f) {
    f.AnserString = kAnswerSkip;
}

void answerWindowUnloaded(const MissingFileAnswerFields &f) {
    if (f.AnserString == kAnswerSeek)
        f.AnserString = kAnswerUnload;
    f.IniDirChosen = 1;
}

void answerWindowTerminated(const MissingFileAnswerFields &f) {
    if (f.AnserString == kAnswerSeek)
        f.AnserString = kAnswerTerminated;
    f.IniDirChosen = 1;
}

void waitForMissingFileAnswer(MessageLoop &loop, const MissingFileAnswerFields &f) {
    f.AnserString = kAnswerSeek;
    loop.waitUntil([&f] { return f.AnserString != kAnswerSeek || f.IniDirChosen == 1; });
}

std::int16_t ANTALBOKSTÄVER(std::string_view A, std::string_view B) {
    std::u32string a = codePoints(A), b = codePoints(B);
    const size_t m = std::min(a.size(), b.size());
    a += U"aaaa";
    b += U"bbbb";
    if (upper(a[0]) != upper(b[0]))
        return 0;
    size_t k = 1;
    // Both texts are at least m + 4 long, so k never runs past them.
    while (k < m + 2 && upper(a[k - 1]) == upper(b[k - 1]))
        ++k;
    return static_cast<std::int16_t>(std::min<size_t>(k, INT16_MAX));
}

int bestMatchingFile(const std::vector<std::string> &names, std::string_view wanted) {
    if (names.empty())
        return -1;
    int best = 0;
    std::int16_t bestScore = ANTALBOKSTÄVER(wanted, names[0]);
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == wanted)
            return static_cast<int>(i);
        const std::int16_t score = ANTALBOKSTÄVER(wanted, names[i]);
        if (score > bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

int languageFlagIndex(std::string_view definedLanguage) {
    const std::string name = upperAscii(definedLanguage);
    if (name == "SVENSKA" || name == "SWEDISH")
        return 1;
    if (name == "ENGLISH")
        return 0;
    // The language table names German "DEUTSCH"; the older spelling is kept as well.
    if (name == "DEUTSCH" || name == "DEUSCH")
        return 2;
    return -1;
}

bool logUnknownLanguage(const fs::path &tempFolder, std::string_view languageName, const LocalTime &now) {
    const std::string line = "Date" + DateStamp(now, StampForm::DateTime) +
                             " No knowledge of you language:" + upperAscii(languageName);
    const fs::path file = tempFolder / "Language_Error.Err";
    std::string bytes;
    std::error_code ec;
    if (fs::exists(file, ec)) {
        try {
            bytes = plat::readFileBytes(file);
        } catch (const plat::ReadError &) {
            return false;
        }
    }
    bytes += plat::encodeTextLines({line});
    return static_cast<bool>(plat::replaceFileAtomically(file, bytes));
}

void deleteSettingsFiles(const std::vector<fs::path> &folders) {
    for (const fs::path &folder : folders) {
        if (folder.empty())
            continue;
        if (const auto file = plat::findFileNoCase(folder, "qel.ini")) {
            std::error_code ec;
            // A file that cannot be deleted is left, without a message.
            fs::remove(*file, ec);
        }
    }
}

void removeAllVersions(plat::RegistryStore &store, Prompt *prompt) {
    QEL_Enviroment env(store, prompt);
    for (int yearIndex = 1; yearIndex <= 5; ++yearIndex)
        env.ProgramVersionDelete(yearIndex, 3);
}

void removeMakersKey(plat::RegistryStore &store, Prompt *prompt) {
    QEL_Enviroment env(store, prompt);
    env.Kelvaro_Delete();
}

} // namespace qel
