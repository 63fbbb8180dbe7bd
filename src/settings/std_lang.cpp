#include "settings/std_lang.h"

#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/utf8.h"

namespace qel {

namespace {

// One UTF-8 character at text[i]: its code point and length. A broken sequence counts as one byte.
std::pair<char32_t, size_t> decodeAt(std::string_view text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = byte(i);
    size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > text.size())
        return {b, 1};
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return {b, 1};
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    return {cp, len};
}

void append(std::string &out, char32_t cp) {
    plat::appendUtf8(out, cp);
}

char32_t lowerOf(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    switch (c) {
    case 0x160: // Š
    case 0x152: // Œ
    case 0x17D: // Ž
        return c + 1;
    case 0x178: // Ÿ
        return 0xFF;
    default:
        return c;
    }
}

char32_t upperOf(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    switch (c) {
    case 0x161:
    case 0x153:
    case 0x17E:
        return c - 1;
    case 0xFF:
        return 0x178;
    default:
        return c;
    }
}

template <class Map> std::string mapChars(std::string_view text, Map map, size_t from = 0) {
    std::string out(text.substr(0, from));
    for (size_t i = from; i < text.size();) {
        auto [cp, len] = decodeAt(text, i);
        if (len == 1 && cp >= 0x80)
            out += text[i]; // a broken byte stays as it is
        else
            append(out, map(cp));
        i += len;
    }
    return out;
}

void replaceAll(std::string &s, std::string_view from, std::string_view to) {
    if (from.empty())
        return;
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

constexpr std::string_view capitalMarker = "**FCU*";

// Letters as the lookup counts them for the Swedish default.
int letterCount(std::string_view text) {
    static const std::u32string letters = U"qwertyuiopåasdfghjklöäzxcvbnm";
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        auto [cp, len] = decodeAt(text, i);
        if (letters.find(lowerOf(cp)) != std::u32string::npos)
            ++count;
        i += len;
    }
    return count;
}

} // namespace

StdLang_Class &StdLang(StdLangGlobals &g, LanguageParent &settings, Prompt &prompt) {
    if (!g.StdLang)
        g.StdLang = std::make_unique<StdLang_Class>(settings, prompt);
    return *g.StdLang;
}

std::string lowerCase1252(std::string_view text) {
    return mapChars(text, lowerOf);
}

std::string upperCase1252(std::string_view text) {
    return mapChars(text, upperOf);
}

std::string sentenceCase1252(std::string_view text) {
    if (text.empty())
        return {};
    auto [cp, len] = decodeAt(text, 0);
    std::string out;
    if (len == 1 && cp >= 0x80)
        out += text[0];
    else
        append(out, upperOf(cp));
    return out + lowerCase1252(text.substr(len));
}

StdLang_Class::StdLang_Class(LanguageParent &settings, Prompt &prompt)
    : settings_(settings), prompt_(prompt) {
    Reset();
}

void StdLang_Class::Reset() {
    MenuCount = 0;
    for (int slot = 0; slot < slotCount - 1; ++slot) {
        LineCounts[slot] = 0;
        FileLoaded[slot] = false;
        MenuNames[slot].clear();
        lines_[slot].clear();
    }
}

const std::pair<std::string, std::string> &StdLang_Class::entry(int slot, int line) const {
    return lines_.at(static_cast<size_t>(slot)).at(static_cast<size_t>(line - 1));
}

std::string StdLang_Class::s(const std::string &CeyIn_, const std::string &Menu, const std::string &Gauge,
                             const std::string &ModeToWork) {
    if (Gauge == "CASE")
        prompt_.messageBox("error in stlan");
    if (lowerCase1252(CeyIn_).find("sommar") != std::string::npos) {
        prompt_.messageBox("sommar in stlan");
        return {};
    }

    std::string key = CeyIn_;
    replaceAll(key, "Facade", "Façade");
    replaceAll(key, "facade", "façade");
    bool capitalMark = false;
    if (key.find(capitalMarker) != std::string::npos) {
        replaceAll(key, capitalMarker, "");
        capitalMark = true;
    }
    const std::string searchKey = lowerCase1252(key);
    const bool hadCapitals = searchKey != key;

    int slot = 0;
    if (Menu.empty()) {
        MenuNames[0] = "Standard";
        if (!FileLoaded[0]) {
            std::int16_t actual = 0;
            ReadLangFile("Standard", actual);
        }
    } else {
        slot = -1;
        for (int i = 1; i <= MenuCount + 1 && i < slotCount; ++i)
            if (MenuNames[i] == Menu) {
                slot = i;
                break;
            }
        if (slot < 0 && MenuCount < slotCount - 1) {
            ++MenuCount;
            std::int16_t actual = MenuCount;
            if (!FileLoaded[actual])
                ReadLangFile(Menu, actual);
            slot = actual;
            MenuNames[slot] = Menu;
        }
        // With every slot taken, a new menu name is looked up in the standard file only.
    }

    if (slot >= 0) {
        CurrentSlot = static_cast<std::int16_t>(slot);
        const auto &lines = lines_[static_cast<size_t>(slot)];
        for (std::int32_t line = 0; line < LineCounts[slot] && line < static_cast<std::int32_t>(lines.size());
             ++line)
            if (lines[line].first == searchKey) {
                std::string result = (hadCapitals || capitalMark) && ModeToWork != "CASE"
                                         ? sentenceCase1252(lines[line].second)
                                         : lines[line].second;
                replaceAll(result, "#(currency)#", settings_.currencyName());
                return result;
            }
    }

    std::string result;
    if (slot != 0) {
        result = s(capitalMark ? key + std::string(capitalMarker) : key, "", "", "");
    } else {
        result = key;
        if (letterCount(key) >= 2 && !Gauge.empty() && settings_.definedLanguage() == "Svenska")
            result = Gauge;
    }
    replaceAll(result, "#(currency)#", settings_.currencyName());
    return result;
}

std::string StdLang_Class::S_FirstLarge(const std::string &CeyIn_, const std::string &Menu,
                                        const std::string &Gauge, const std::string &,
                                        const std::string &UCASE_TEXT) {
    std::string t = s(CeyIn_, Menu, Gauge, "");
    if (UCASE_TEXT.empty())
        return sentenceCase1252(t);
    t = lowerCase1252(t);
    replaceAll(t, lowerCase1252(UCASE_TEXT), upperCase1252(UCASE_TEXT));
    if (t.empty())
        return t;
    auto [cp, len] = decodeAt(t, 0);
    std::string out;
    if (len == 1 && cp >= 0x80)
        out += t[0];
    else
        append(out, upperOf(cp));
    return out + t.substr(len);
}

void StdLang_Class::ReadLangFile(const std::string &Menu, std::int16_t &ActualMenu) {
    if (settings_.definedLanguage() == "swedish")
        settings_.setDefinedLanguage("svenska");
    const std::string language = settings_.definedLanguage();
    const bool standard = Menu.empty() || Menu == "Standard";
    const std::string menuName = standard ? "Standard" : Menu;
    // Both names become part of a file name: a folder in either finds nothing.
    if (!isSafeLanguageName(language) || !isSafeLanguageName(menuName))
        return;
    auto file = plat::findFileNoCase(plat::toLocalPath(settings_.languageFolder()),
                                     menuName + "_" + language + ".txt");
    if (!file)
        return;

    int slot = 0;
    if (!standard) {
        slot = -1;
        for (int i = 1; i <= 255; ++i)
            if (LineCounts[i] == 0) {
                slot = i;
                break;
            }
        if (slot < 0)
            return;
        MenuNames[slot] = Menu;
    }
    ActualMenu = static_cast<std::int16_t>(slot);

    std::vector<std::string> lines;
    try {
        lines = plat::readTextFile(*file);
    } catch (const plat::ReadError &) {
        return; // an unreadable file counts as a missing one
    }
    CurrentSlot = static_cast<std::int16_t>(slot);
    for (const std::string &line : lines) {
        if (LineCounts[slot] >= maxLines)
            break;
        set_str_of_line(line);
    }
    FileLoaded[slot] = true;
}

void StdLang_Class::set_str_of_line(const std::string &line) {
    auto &lines = lines_[static_cast<size_t>(CurrentSlot)];
    ++LineCounts[CurrentSlot];
    lines.resize(static_cast<size_t>(LineCounts[CurrentSlot]));
    size_t open = line.find('<');
    size_t close = line.find('>');
    size_t end = line.find("</>");
    if (open == std::string::npos || close == std::string::npos || close <= open ||
        end == std::string::npos || end <= close)
        return;
    lines.back() = {line.substr(open + 1, close - open - 1), line.substr(close + 1, end - close - 1)};
}

} // namespace qel
