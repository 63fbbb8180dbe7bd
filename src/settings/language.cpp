#include "settings/language.h"

#include "platform/locale.h"
#include "platform/paths.h"
#include "platform/vb.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace qel {

namespace {

// ---- The built-in start texts ----------------------------------------------------------------------

using StartSet = std::array<const char *, Language::startTextCount>;

const StartSet englishStart = {
    "\\English.cod",
    "No string data!",
    "Can't find the file ",
    " that's include the textstrings for QEL",
    "Select setup language",
    "Ok",
    "Cancel",
    "Select library where files with language information for QEL is located (*.cod)",
    "Change",
    "Language files (*.cod)|*.cod|All files (*.*)|*.*",
    "Welcome to QEL",
    "This is not the resent directory! Do You whant this to be the standard dir for qel?",
    "New Program dir",
    "Select library where files is located ",
    "Use this as the default directory",
    "End program",
    "Defalut place for files",
    "Missing file for",
    "All files (*.*)|*.*",
    "Listed files ",
    "Skip this search. Run QEL without the file.",
    "Descript",
    "Climate files (*.clm)|*.clm|Old climate files (*.klm)|*.klm|All files (*.*)|*.*",
    "Climate files",
    "Climate file number ",
    "Empty reference for text!",
    "Text reference",
    "This system is set with same sign for decimalsign and for thousand number sign! "
    "QEL dont work with this setting. Do you want to change?",
    "Sign settings",
    "Do you want to start QEL at the location",
    "No (Change it)",
    "Ok",
    "Root dir for QEL",
    "Change to standard directory",
    "Browse",
    "Make this the default place for QEL",
    "Ok",
    "End QEL",
    "Drive",
    "Dir",
    "Not a correct directory!",
    "There is some uncertainty about where the right program info is stored",
    "Selelect!",
    "Use the standard Ini file stored in",
    "of date",
    "Use Ini file stored in",
    "Programversion",
    "Use Ini file stored in",
    "And set this as standard",
    "Dont Ask this anymore",
    "Corrupt inifile. Do you whant to recreate it?",
    "Error in reading inifile",
    "Precent simulation",
    "End",
};

const StartSet swedishStart = {
    "\\Svenska.cod",
    "Ingen strängdata!",
    "Kan inte hitta filen ",
    " som innehåller texterna för QEL",
    "Välj installationsspråk",
    "Ok",
    "Avbryt",
    "Välj mapp där filerna med språkinformation för QEL finns (*.cod)",
    "Ändra",
    "Språkfiler (*.cod)|*.cod|Alla filer (*.*)|*.*",
    "Välkommen till QEL",
    "Detta är inte den aktuella mappen! Vill du att den ska vara standardmapp för QEL?",
    "Ny programmapp",
    "Välj mapp där filerna finns ",
    "Använd detta som standardmapp",
    "Avsluta programmet",
    "Standardplats för filer",
    "Fil saknas för",
    "Alla filer (*.*)|*.*",
    "Listade filer ",
    "Hoppa över sökningen. Kör QEL utan filen.",
    "Beskrivning",
    "Klimatfiler (*.clm)|*.clm|Gamla klimatfiler (*.klm)|*.klm|Alla filer (*.*)|*.*",
    "Klimatfiler",
    "Klimatfil nummer ",
    "Tom referens till text!",
    "Textreferens",
    "Denna dator är inställt på samma tecken för decimaltecken för tusentalsavskiljare! "
    "QEL fungerar ej med denna inställning. Vill du ändra inställningen?",
    "Teckeninställningar",
    "Vill du starta QEL i bibliotek",
    "Nej (Ändra det)",
    "Ja",
    "Bas bibliotek för QEL",
    "Ändra till standard bibliotek",
    "Sök bibliotek",
    "Detta ska vara standard biblioteket för QEL",
    "Ok",
    "Avsluta QEL",
    "Enhet",
    "Bibliotek",
    "Felaktigt bibliotek!",
    "Det är osäkert var rätt program information är lagrad",
    "Välj!",
    "Använd standard Ini fil som finns på mapp",
    "med datum",
    "Använd Ini fil som finns på mapp",
    "Program version",
    "Använd Ini fil som finns på mapp",
    "Och använd denna som standard",
    "Fråga ej detta mer",
    "Inifilen är skadad. Vill du återskapa den?",
    "Fel vid läsning av inifilen",
    "Senaste simulering",
    "Avsluta",
};

const StartSet estonianStart = {
    "\\Eesti.cod",
    "Ei ole tekstiandmeid!",
    "Ei leia faili ",
    ", mis sisaldab QEL-i tekste",
    "Vali paigalduse keel",
    "Ok",
    "Loobu",
    "Vali kaust, kus asuvad QEL-i keelefailid (*.cod)",
    "Muuda",
    "Keelefailid (*.cod)|*.cod|Kõik failid (*.*)|*.*",
    "Tere tulemast QEL-i",
    "See ei ole praegune kaust! Kas soovid, et see oleks QEL-i vaikekaust?",
    "Uus programmikaust",
    "Vali kaust, kus failid asuvad ",
    "Kasuta seda vaikekaustana",
    "Lõpeta programm",
    "Failide vaikekoht",
    "Puuduv fail:",
    "Kõik failid (*.*)|*.*",
    "Loetletud failid ",
    "Jäta otsing vahele. Käivita QEL ilma failita.",
    "Kirjeldus",
    "Kliimafailid (*.clm)|*.clm|Vanad kliimafailid (*.klm)|*.klm|Kõik failid (*.*)|*.*",
    "Kliimafailid",
    "Kliimafaili number ",
    "Tühi viide tekstile!",
    "Tekstiviide",
    "Selles arvutis eristatakse sama märgiga kümnendikke ja tuhandeid! QEL ei toimi sellise seadistusega. "
    "Kas tahad seadistust muuta?”",
    "Märkide seaded",
    "Kas soovid käivitada QEL-i asukohas",
    "Ei (Muuda)",
    "Ja",
    "QEL-i juurkaust",
    "Muuda standardkaustaks",
    "Sirvi",
    "Tee see QEL-i vaikekohaks",
    "Ok",
    "Lõpeta QEL",
    "Ketas",
    "Kaust",
    "Vale kaust!",
    "Ei ole kindel, kus õige programmiteave asub",
    "Vali!",
    "Kasuta standardset Ini-faili kaustas",
    "kuupäevaga",
    "Kasuta Ini-faili kaustas",
    "Programmi versioon",
    "Kasuta Ini-faili kaustas",
    "Ja määra see standardiks",
    "Ära enam küsi",
    "Ini-fail on rikutud. Kas soovid selle uuesti luua?",
    "Viga Ini-faili lugemisel",
    "Viimane simulatsioon",
    "Lõpeta",
};

std::string upperAscii(std::string_view s) {
    std::string out(s);
    for (char &c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// ---- Reading a language file -------------------------------------------------------------------------

// The number before the first tab, as the original's conversion of a text to a whole number: blanks
// around it, an optional sign, digits and an optional decimal part (rounded, halves to even). Nothing
// else converts, nor a number beyond the 32-bit range.
std::optional<long long> lineNumberPart(std::string_view part) {
    size_t b = part.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return std::nullopt;
    std::string_view s = part.substr(b, part.find_last_not_of(' ') - b + 1);
    size_t i = 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-')
        negative = s[i++] == '-';
    long long whole = 0;
    size_t digits = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) {
        if (whole > 10'000'000'000LL)
            return std::nullopt;
        whole = whole * 10 + (s[i] - '0');
    }
    std::string_view fraction;
    if (i < s.size() && s[i] == '.') {
        size_t start = ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        fraction = s.substr(start, i - start);
    }
    if (i != s.size() || digits + fraction.size() == 0)
        return std::nullopt;
    if (!fraction.empty() && fraction[0] >= '5') {
        bool exactHalf = fraction[0] == '5' && fraction.find_first_not_of('0', 1) == std::string_view::npos;
        if (!exactHalf || whole % 2 == 1)
            ++whole;
    }
    long long value = negative ? -whole : whole;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return value;
}

// Bounds of the escape expansion. A text that refers to itself, directly or through others, would grow
// without end; it is left unexpanded instead.
constexpr int maxReferencesPerText = 100;
constexpr size_t maxExpandedLength = 16 * 1024;
constexpr long maxReferencesPerLoad = 50'000;

void replaceAll(std::string &s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

} // namespace

bool isSafeLanguageName(std::string_view name) {
    if (name.empty())
        return false;
    if (name.find_first_of("/\\:") != std::string_view::npos)
        return false;
    if (name.find("..") != std::string_view::npos)
        return false;
    return name.find('\0') == std::string_view::npos;
}

Language::Language() : texts_(static_cast<size_t>(lastText - firstText + 1)) {}

const LanguageParent &Language::parent() const {
    if (!Parent)
        throw vb::RuntimeError(91, "Object variable or With block variable not set");
    return *Parent;
}

std::string Language::Strings(int n) const {
    const LanguageParent &p = parent();
    if (p.numericalPresentation() == 1 || p.viewTextCodes())
        return "|" + std::to_string(n) + "|";
    if (n > lastText)
        throw vb::SubscriptOutOfRange();
    if (n >= 0)
        return text(n);
    switch (n) {
    case -4:
        return text(711);
    case -5:
        return p.currencySymbol();
    case -6:
        return p.currencySymbol() + "/kWh";
    case -7:
        return p.currencySymbol() + "/";
    default:
        return "No string data!";
    }
}

void Language::setStrings(int n, std::string value) {
    if (n < firstText || n > lastText)
        throw vb::SubscriptOutOfRange();
    text(n) = std::move(value);
}

std::string Language::LStrings(int n) const {
    if (n < -1 || n > lastStartText)
        throw vb::SubscriptOutOfRange();
    return startTexts_[static_cast<size_t>(n + 1)];
}

std::int16_t Language::SetInitLanguage(std::string_view name) {
    std::string upper = upperAscii(name);
    const StartSet *set = &englishStart;
    if (upper == "SVENSKA") {
        set = &swedishStart;
        SYearStr = "År";
    } else if (upper == "EESTI") {
        set = &estonianStart;
        SYearStr = "Aasta";
    } else {
        SYearStr = "Year";
    }
    startSet_ = set == &swedishStart ? "SVENSKA" : set == &estonianStart ? "EESTI" : "ENGLISH";
    for (int i = 0; i < startTextCount; ++i)
        startTexts_[static_cast<size_t>(i + 1)] = (*set)[static_cast<size_t>(i)];
    return 1;
}

void Language::Initialize(std::string_view name) {
    std::string windowsName = plat::windowsLanguageName();
    if (windowsName.size() > 99)
        windowsName.resize(99);
    if (size_t cut = windowsName.find(" ("); cut != std::string::npos)
        windowsName.resize(cut);
    DefinedLanguage = windowsName;
    SetInitLanguage(name);
}

std::int32_t Language::SetLanguage(std::string &fileName) {
    loadProblems_.clear();
    for (int n = 0; n <= lastMarkedText; ++n) {
        // Written in place: eight thousand of them, each built from three strings, cost a million instructions.
        char mark[16] = "<";
        char *end = std::to_chars(mark + 1, mark + sizeof mark - 1, n).ptr;
        *end++ = '>';
        text(n).assign(mark, end);
    }

    const std::string folder = plat::toLocalPath(parent().languageFolder());
    std::optional<std::filesystem::path> file = plat::findFileNoCase(folder, fileName);
    if (!file) {
        std::vector<std::string> found = plat::listFiles(folder, "*.cod");
        fileName = found.empty() ? std::string() : found.front();
        if (!fileName.empty())
            file = plat::findFileNoCase(folder, fileName);
    }
    if (!file)
        return 0;

    std::optional<plat::LineReader> reader;
    try {
        reader.emplace(plat::LineReader::open(*file));
    } catch (const plat::ReadError &) {
        return 0;
    }
    const std::string shownName = file->string();
    if (reader->atEnd()) {
        loadProblems_.push_back(speaksSwedish()
                                    ? "Språkfilen " + shownName + " är tom. Texterna visas som sina nummer."
                                    : "The language file " + shownName +
                                          " is empty. The texts show as their numbers.");
        reportProblems();
        return 2;
    }

    std::string line; // one string for every line, and each text copied out of it in place
    while (!reader->atEnd()) {
        reader->nextLine(line);
        size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue; // an empty line or a comment
        std::optional<long long> number = lineNumberPart(std::string_view(line).substr(0, tab));
        if (!number || *number < -1) {
            // The rest of the file cannot be trusted: what was read stays, nothing is expanded.
            std::string lineNo = std::to_string(reader->lineNumber());
            loadProblems_.push_back(
                speaksSwedish() ? "Språkfilen " + shownName + " är skadad: rad " + lineNo +
                                      " börjar inte med ett textnummer. Texterna efter den saknas."
                                : "The language file " + shownName + " is damaged: line " + lineNo +
                                      " does not begin with a text number. The texts after it are missing.");
            reportProblems();
            return 2;
        }
        if (*number == 0 || *number > lastText)
            continue; // 0 is unused, above 9999 is the check line
        size_t end = line.find('\t', tab + 1);
        text(static_cast<int>(*number))
            .assign(line, tab + 1, end == std::string::npos ? std::string::npos : end - tab - 1);
    }

    SYearStr = text(735);
    if (Parent)
        Parent->languageLoaded(SYearStr);
    expandEscapes(shownName);
    reportProblems();
    return 2;
}

void Language::expandEscapes(const std::string &fileName) {
    long budget = maxReferencesPerLoad;
    std::vector<int> selfReferring;
    for (int i = 0; i < lastText; ++i) {
        std::string &t = text(i);
        // Every escape, "#(CrLf)#" too, begins "#(": most texts hold none and need no copy.
        if (t.find("#(") == std::string::npos)
            continue;
        const std::string original = t;
        int references = 0;
        bool unbounded = false;
        for (;;) {
            replaceAll(t, "#(CrLf)#", "\r\n");
            size_t open = t.find("#(");
            if (open == std::string::npos)
                break;
            size_t close = t.find(")#", open + 2);
            if (close == std::string::npos)
                break;
            std::optional<int> k;
            try {
                double v = vb::Val(std::string_view(t).substr(open + 2, close - open - 2));
                if (v > firstText - 1 && v < lastText + 1) {
                    int rounded = vb::CLng(v);
                    if (rounded >= firstText && rounded <= lastText)
                        k = rounded;
                }
            } catch (const vb::RuntimeError &) {
            }
            if (!k)
                return; // a reference outside the table ends the expansion here
            if (++references > maxReferencesPerText || --budget < 0 ||
                t.size() - (close + 2 - open) + text(*k).size() > maxExpandedLength) {
                unbounded = true;
                break;
            }
            std::string inserted = text(*k);
            t.replace(open, close + 2 - open, inserted);
        }
        if (unbounded) {
            t = original;
            selfReferring.push_back(i);
            if (budget < 0)
                break;
        }
    }
    if (!selfReferring.empty()) {
        std::string list;
        for (size_t j = 0; j < selfReferring.size() && j < 10; ++j)
            list += (j ? ", " : "") + std::to_string(selfReferring[j]);
        if (selfReferring.size() > 10)
            list += ", ...";
        loadProblems_.push_back(
            speaksSwedish() ? "Språkfilen " + fileName + " har texter som hänvisar till sig själva (" + list +
                                  "). De visas som de står i filen."
                            : "The language file " + fileName + " has texts that refer to themselves (" +
                                  list + "). They are shown as written in the file.");
    }
}

void Language::reportProblems() {
    if (loadProblems_.empty())
        return;
    std::string message;
    for (const std::string &p : loadProblems_)
        message += (message.empty() ? "" : "\r\n") + p;
    if (Parent)
        Parent->reportLanguageFile(message);
}

std::int16_t Language::filing(KeyValueFile &file, std::int16_t direction, std::string &recordName) {
    std::int16_t result = WriteKeyValue(file, recordName, direction, "String", "ProgramSettings:");
    if (result != kRecordGoesOn)
        return result;
    std::string name = DefinedLanguage;
    result = WriteKeyValue(file, name, direction, "String", "DefinedLanguage:");
    if (direction == kRead && result == kRecordGoesOn) {
        if (isSafeLanguageName(name)) {
            DefinedLanguage = name;
        } else {
            file.showMessage(speaksSwedish() ? "Språknamnet \"" + name +
                                                   "\" i inställningsfilen kan inte vara ett filnamn. " +
                                                   "Språket " + DefinedLanguage + " används."
                                             : "The language name \"" + name +
                                                   "\" in the settings file cannot be a file name. " +
                                                   "The language " + DefinedLanguage + " is used.");
        }
    }
    return result;
}

} // namespace qel
