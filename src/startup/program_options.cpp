/*
 * Carries the program's options between the running state and the plain record that an options
 * window edits. ReadProgramOptions fills the record from the settings and the project, and
 * ApplyProgramOptions writes it back to the settings, the project and the main-module globals.
 * Applying has two phases, first reading and checking the numbers and then storing, so an input
 * error leaves everything untouched. The other functions serve single fields and lists, such as
 * number texts, the week split, folder rows and language files.
 */
#include "startup/program_options.h"

#include "common/format_pattern.h"
#include "common/number_input.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "startup/main_module_globals.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

std::string upperAscii(std::string s) {
    // The cast is needed because toupper is undefined for a negative char, which a non-ASCII
    // letter can be.
    for (char &c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::int16_t flag(bool on) {
    return on ? std::int16_t{1} : std::int16_t{0};
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, since an empty one is found
    // at every position.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

std::optional<double> ReadOptionNumber(std::string_view text) {
    std::string t(text);
    // A comma counts as the decimal sign, so " 2,5 " is read as 2.5. A blank text gives 0 and not
    // an error.
    std::replace(t.begin(), t.end(), ',', '.');
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string::npos)
        return 0.0;
    t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
    // Wholly a number; the reading itself is the program's own (Val), which would also take "7 kWh" as 7.
    if (!IsPlainNumberText(t))
        return std::nullopt;
    try {
        // A leading plus is cut off before ValDot gets the text. A number too large for it counts
        // as unreadable, the same as a wrong text.
        return ValDot(t[0] == '+' ? t.substr(1) : t);
    } catch (const vb::Overflow &) {
        return std::nullopt;
    }
}

std::string ValidPowerScaleText(std::string_view text) {
    const std::optional<double> value = ReadOptionNumber(text);
    if (!value || std::string_view(text).find_first_not_of(" \t") == std::string_view::npos)
        return "40";
    // Both limits are allowed. "0" and "25000" give "40", while "150" comes back exactly as typed.
    if (*value < 1 || *value > 20000)
        return "40";
    return std::string(text);
}

WeekSplit WeekSplitFor(double typed) {
    // The typed days are held within 0 to 7 and the holidays take the rest, so 5 gives 5 and 2, 9
    // gives 7 and 0, and -1 gives 0 and 7.
    const float weekdays = static_cast<float>(std::min(std::max(typed, 0.0), 7.0));
    return {weekdays, 7.0f - weekdays};
}

std::string StartCodeText(int index) {
    if (index == 0)
        return "Välj vid start";
    if (index == 1)
        return "Starta med varaktighetskurvor";
    if (index == 2)
        return "Starta med Staplar";
    // An index without a text of its own shows as its number, so 3 gives "3".
    return std::to_string(index);
}

const std::vector<FolderPageEntry> &FolderPageEntries() {
    // The slot numbers jump from 2 to 4 and from 20 to 22, so a row's position is not its slot;
    // ApplyProgramOptions goes by the slot field. The list is built at the first call and the
    // returned reference stays valid.
    static const std::vector<FolderPageEntry> entries = {
        {3900, nullptr, 0, 3800, "Program", false},
        {3901, nullptr, 1, 3801, "ProgramIni", false},
        {3902, nullptr, 2, 3802, "Language", false},
        {3904, nullptr, 4, 3804, "Climate", false},
        {3905, nullptr, 5, 3805, "ClimateKLM", false},
        {3906, nullptr, 6, 3806, nullptr, false},
        {3907, nullptr, 7, 3807, "Project", false},
        {3908, nullptr, 8, 3808, "Material", false},
        {3909, nullptr, 9, 3809, "Window", false},
        {3910, nullptr, 10, 3810, "People", false},
        {3911, nullptr, 11, 3811, "Authority", false},
        {3912, nullptr, 12, 3812, "Ashrae", false},
        {3913, nullptr, 13, 3813, "Energy", false},
        {3914, nullptr, 14, 3814, "TypeBuild", false},
        {3915, nullptr, 15, 3815, nullptr, false},
        {3916, nullptr, kHeatPlantSlot, 3816, "HeatPlant", true},
        {0, "VärmeSystem", 17, 3817, "PrimEnergy", true},
        {0, "Start projekt dir 1", 18, 3818, "TypeStart1", true},
        {0, "Start projekt dir 2", 19, 3819, "TypeStart2", true},
        {0, "Klimathållningssystem", 20, 3820, "ClimateControl", true},
        {0, "Typical climate", 22, 3821, "AverageYear", true},
    };
    return entries;
}

std::string HeatPlantReadPath(const std::string &dir, const std::string &fileName,
                              const std::string &language) {
    // With the language "Svenska", the name "Selected language.txt" becomes "Svenska.txt". A name
    // without that phrase is used as it stands.
    return dir + "/" + replaceAll(fileName, "Selected language", language);
}

std::vector<LanguageChoice> LanguageChoices(const fs::path &folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error code keeps a missing or unreadable folder from throwing; the result is then an
    // empty list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        if (upperAscii(it->path().extension().string()) == ".COD")
            files.push_back(it->path());
    }
    // A folder is listed in no fixed order. Sorting gives a steady one and also settles which
    // files are kept when there are more than kLanguageChoices.
    std::sort(files.begin(), files.end());
    std::vector<LanguageChoice> choices;
    for (const fs::path &file : files) {
        if (static_cast<int>(choices.size()) >= kLanguageChoices)
            break;
        const std::string fileName = file.filename().string();
        LanguageChoice choice;
        // The name ends at the first dot, so "English.old.cod" gives "English". Without a matching
        // icon the flag path stays empty.
        choice.name = fileName.substr(0, fileName.find('.'));
        // The flag is looked up ignoring letter case, as every data file is.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (upperAscii(it->path().filename().string()) == upperAscii(choice.name + ".ico"))
                choice.flag = it->path();
        choices.push_back(std::move(choice));
    }
    return choices;
}

int CurrentLanguageChoice(const std::vector<LanguageChoice> &choices, const std::string &current) {
    // Letter case is ignored for ASCII letters and the first match wins; -1 tells that no file
    // fits the current language.
    for (size_t k = 0; k < choices.size(); ++k)
        if (upperAscii(choices[k].name) == upperAscii(current))
            return static_cast<int>(k);
    return -1;
}

bool DeveloperWordGiven(std::string_view commandLine, std::string_view word) {
    // Only the beginning of the command line is compared, with its letter case. An empty word is
    // ruled out because it would match any command line.
    return !word.empty() && commandLine.substr(0, word.size()) == word;
}

double SettledPageHeight(const std::function<double()> &readHeight, int attempts) {
    double height = readHeight();
    // The height is read at least once, and again while it is below 1000 and attempts remain.
    // Readings of 0, 0 and 1200 with three attempts give 1200; if none reaches 1000, the last one
    // is returned.
    for (int i = 1; i < attempts && height < 1000; ++i)
        height = readHeight();
    return height;
}

ProgramOptionValues ReadProgramOptions(ProgramSettings &settings, const Project &project) {
    ProgramOptionValues v;
    // The conditional makes a temporary string in both cases, and binding it to a const reference
    // keeps it alive to the end of the function.
    const std::string &sign = settings.SDECIMAL.empty() ? std::string(".") : settings.SDECIMAL;
    v.Vdag = vb::CStr(project.DayTypeFactor(1), sign);
    v.FreeSolar = vb::CStr(project.FreeSolar, sign);
    v.FreePerson = vb::CStr(project.FreePerson, sign);
    // A stored mode outside the known start codes is shown as 0, so the record holds a valid
    // index.
    v.WorkingMode =
        settings.WorkingMode >= 0 && settings.WorkingMode < kStartCodes ? settings.WorkingMode : 0;
    v.Memkurv = {settings.Pl_BalMem != 0, settings.Pl_RetMem != 0, settings.Pl_OutMem != 0};
    v.manualScale = settings.ManuelScale != 0;
    // A stored scale outside 1 to 20000 shows as 40.
    v.effskala = ValidPowerScaleText(std::to_string(settings.SKALA));
    v.lines = settings.Partdesk(1) != 0;
    v.Raster = settings.Raster != 0;
    v.HourScale = static_cast<bool>(settings.HourScale);
    v.Symetri = settings.Symetri != 0;
    v.ShowNoClimateSystem = settings.ShowNoClimateSystem != 0;
    v.ShowBuildingNetNeed = settings.ShowBuildingNetNeed != 0;
    v.NewStart = settings.NewStart != 0;
    for (int i = 0; i < 10; ++i)
        v.Diag_m2[static_cast<size_t>(i)] = settings.DiagOption_m2(i) != 0;
    for (int k = 0; k < 5; ++k)
        v.Co[static_cast<size_t>(k)] = settings.LineColor(3, k);
    v.color = settings.ColorMeny != 0;
    v.Auto_view = settings.AutoView != 0;
    v.Check_change = settings.CheckChange != 0;
    v.Auto_calc = settings.AutoCalc != 0;
    v.toolbar = settings.toolbar != 0;
    v.Klimat_dir = settings.GetAdress().Climate().Dir;
    v.Axelstart = std::to_string(settings.Pv_Enlarge);
    const NumberFormat format = ProgramSettings::systemNumberFormat(settings.registry());
    const PrinterProp &p = settings.prints();
    // The order Yo, Xs, Xo, Ys is shared with ApplyProgramOptions, which stores the four texts
    // back by position; change both together.
    v.valm = {Format(p.Yo, "00.0", format), Format(p.Xs, "0.000", format), Format(p.Xo, "00.0", format),
              Format(p.Ys, "0.000", format)};
    v.Sel_printer = settings.SelectedPrinter != 0;
    v.RegSel = settings.ClimatInputMode == 1 ? 1 : 0;
    for (int i = 0; i < Adress::kSlots; ++i)
        v.folders[static_cast<size_t>(i)] = settings.GetAdress().AressReg(i).CopyOf();
    return v;
}

OptionApplyResult ApplyProgramOptions(const ProgramOptionValues &v, ProgramSettings &settings,
                                      Project &project, MainModuleGlobals &main) {
    OptionApplyResult result;
    // Every number first, so that a wrong one stores nothing.
    struct Field {
        const char *name;
        const std::string &text;
        double value = 0;
    };
    // The later code picks the values by index, 0 to 2 for the project, 3 for the axis and 4 to 7
    // for the printer, so a new field must not shift these. The texts are references into v.
    std::array<Field, 8> fields{{{"Vdag", v.Vdag},
                                 {"FreeSolar", v.FreeSolar},
                                 {"FreePerson", v.FreePerson},
                                 {"Axelstart", v.Axelstart},
                                 {"valm_0", v.valm[0]},
                                 {"valm_1", v.valm[1]},
                                 {"valm_2", v.valm[2]},
                                 {"valm_3", v.valm[3]}}};
    // The first unreadable field in this order is the one reported, with its text as typed.
    for (Field &f : fields) {
        const std::optional<double> value = ReadOptionNumber(f.text);
        if (!value) {
            result.error = OptionFieldError{f.name, f.text};
            return result;
        }
        f.value = *value;
    }
    // A wrong scale is no input error: it is replaced by "40" before it is read.
    const std::optional<double> scale = ReadOptionNumber(ValidPowerScaleText(v.effskala));
    const double axis = fields[3].value;
    // CInt rounds a half to the even number, so 32767.5 would become 32768 and overflow, while
    // -32768.5 still becomes -32768. The test stands here because an overflow in the later CInt
    // would come after part of the options had been stored.
    if (axis < -32768.5 || axis >= 32767.5) { // beyond an Integer
        result.error = OptionFieldError{"Axelstart", v.Axelstart};
        return result;
    }

    main.ShowGraphInfoMenu = flag(v.showmeny);
    main.ShowIndoorMaxMin = flag(v.showmaxandmin);
    settings.WorkingMode = static_cast<std::int16_t>(v.WorkingMode);
    main.AdvanceUser = flag(v.AdvanceUser);
    main.CurvesAsBars = flag(v.CurvesAsBars);

    const WeekSplit week = WeekSplitFor(fields[0].value);
    // The numbers are narrowed before they are compared. The double 0.1 differs from 0.1 stored as
    // a float, so comparing the doubles would report a change when nothing was edited.
    const float freeSolar = static_cast<float>(fields[1].value);
    const float freePerson = static_cast<float>(fields[2].value);
    // This has to be worked out before the four assignments that follow, which would make both
    // sides equal.
    result.projectChanged = project.DayTypeFactor(1) != week.weekdays ||
                            project.DayTypeFactor(2) != week.holidays || project.FreeSolar != freeSolar ||
                            project.FreePerson != freePerson;
    project.DayTypeFactor(1) = week.weekdays;
    project.DayTypeFactor(2) = week.holidays;
    project.FreeSolar = freeSolar;
    project.FreePerson = freePerson;

    settings.toolbar = flag(v.toolbar);
    settings.AutoCalc = flag(v.Auto_calc);
    settings.AutoView = flag(v.Auto_view);
    settings.CheckChange = flag(v.Check_change);
    settings.ColorMeny = flag(v.color);
    settings.HourScale = Boolean(v.HourScale);
    settings.SelectedPrinter = flag(v.Sel_printer);
    main.Effskala = vb::CInt(scale.value_or(40));
    // This setting gets vbTrue, which is -1, where flag would give 1. ReadProgramOptions tests for
    // nonzero and takes either.
    settings.ManuelScale = v.manualScale ? vb::vbTrue : vb::vbFalse;
    settings.NewStart = flag(v.NewStart);
    settings.Raster = flag(v.Raster);
    settings.GetAdress().Climate().Dir = v.Klimat_dir;
    project.MemkurvBalans = flag(v.Memkurv[0]);
    project.MemkurvRumstemp = flag(v.Memkurv[1]);
    project.MemkurvUtetemp = flag(v.Memkurv[2]);
    main.Axelstart = vb::CInt(axis);
    settings.Partdesk(1) = flag(v.lines);
    PrinterProp &p = settings.prints();
    p.Yo = static_cast<float>(fields[4].value);
    p.Xs = static_cast<float>(fields[5].value);
    p.Xo = static_cast<float>(fields[6].value);
    p.Ys = static_cast<float>(fields[7].value);
    for (int i = 0; i < 10; ++i)
        settings.setDiagOption_m2(i, v.Diag_m2[static_cast<size_t>(i)] ? 1 : 0);
    settings.setDiagOption_m2(10, v.Symetri ? 1 : 0);
    for (int k = 0; k < 5; ++k)
        settings.setLineColor(3, k, v.Co[static_cast<size_t>(k)]);
    // Any other selection leaves the stored input mode as it was.
    if (v.RegSel == 0 || v.RegSel == 1)
        settings.ClimatInputMode = static_cast<std::int16_t>(v.RegSel);
    for (const FolderPageEntry &e : FolderPageEntries())
        if (const auto &copy = v.folders[static_cast<size_t>(e.slot)])
            settings.GetAdress().Change(e.slot, std::make_shared<AdressSpec>(*copy));
    settings.ShowBuildingNetNeed = flag(v.ShowBuildingNetNeed);
    settings.ShowNoClimateSystem = flag(v.ShowNoClimateSystem);
    return result;
}

} // namespace qel
