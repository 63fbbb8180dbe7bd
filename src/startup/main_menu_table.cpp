/*
 * Holds the main menu as one flat array in display order and answers lookups in it. Nesting is not
 * stored as links: each entry has a level, and its parent is the nearest earlier entry one level
 * up, so moving a row can change which menu it and its followers belong to. Rows are written by
 * chaining small modifiers, each returning a changed copy, and end up in the array as plain
 * MainMenuEntry values. An entry's position in the array is its identity: findMainMenuEntry
 * returns it and mainMenuParent takes it.
 */
#include "startup/main_menu_table.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace qel {

namespace {

using C = MenuCommand;

// One row of the table, written the way the menu reads.
struct Row : MainMenuEntry {
    // For a caption that comes from the language texts: Row(0, "MNUFile", 30) stores text number
    // 30 and leaves the fixed caption at its default. The fields are assigned in the body because
    // they belong to the base class, and a derived constructor cannot name base members in its
    // initialiser list.
    constexpr Row(int lvl, const char *nm, int txt) {
        level = lvl;
        name = nm;
        text = txt;
    }
    // For a caption written in the table itself, such as "Kontor"; the text number keeps its
    // default. The type of the third argument alone picks between this constructor and the one
    // above, so a literal 0 there would select the text number.
    constexpr Row(int lvl, const char *nm, const char *fixed) {
        level = lvl;
        name = nm;
        caption = fixed;
    }
    // For entries that share one name and are told apart by an element number, as the recent files
    // do. Level, name and caption are set by the constructor it delegates to; looking such an
    // entry up takes both name and element.
    constexpr Row(int lvl, const char *nm, int elem, const char *fixed) : Row(lvl, nm, fixed) {
        element = elem;
    }

    // Only the flag changes: a hidden entry keeps its position, can still be found by name and
    // still serves as a parent. MNUEdit is hidden, for instance, and yet remains the parent of the
    // rows under it.
    constexpr Row hidden() const {
        return with([](Row &r) { r.visible = false; });
    }
    // Independent of hidden(): qtest carries both, so making it visible would still leave its
    // enabled flag false.
    constexpr Row disabled() const {
        return with([](Row &r) { r.enabled = false; });
    }
    // Gives the tick an entry starts with. Of the two input-mode entries only
    // MNUBuilding_kon_sel_num has it, so that pair starts with numbers ticked.
    constexpr Row ticked() const {
        return with([](Row &r) { r.checked = true; });
    }
    // A flag beside the command, not a command of its own: MNUEdit_window has it and opens a
    // window as well.
    constexpr Row windowsList() const {
        return with([](Row &r) { r.windowList = true; });
    }
    // The key is kept as text in the form "Ctrl+N", and a second call in the same chain would
    // replace the first.
    constexpr Row key(const char *k) const {
        return with([k](Row &r) { r.shortcut = k; });
    }
    // Says that the row opens a submenu but not what is in it: the contents are the rows that
    // follow one level deeper. A row has a single command, so whichever of sub(), run() and
    // opens() comes last in the chain wins.
    constexpr Row sub() const {
        return with([](Row &r) { r.command = C::Submenu; });
    }
    // The argument lets one command serve several rows: RestoreBackup takes 1 to 3 for the three
    // backups, and DurationDiagram takes the diagram kind, negative ones included. Since 0 is also
    // a real argument, as for AuthorityTexts, a left-out argument cannot be told from a written 0.
    constexpr Row run(C c, int arg = 0) const {
        return with([c, arg](Row &r) {
            r.command = c;
            r.argument = arg;
        });
    }
    // The window is named by text, so the compiler does not notice a misspelt name. Several rows
    // may name the same window: both MNU_DimEff and MNUData_dim open "DimEffekt". The modal flag
    // is left as it is.
    constexpr Row opens(const char *w) const {
        return with([w](Row &r) {
            r.command = C::OpenWindow;
            r.window = w;
        });
    }
    // Sets the same command and window as opens() and the modal flag besides, so it replaces
    // opens() in a chain and is not added to it.
    constexpr Row opensModal(const char *w) const {
        return with([w](Row &r) {
            r.command = C::OpenWindow;
            r.window = w;
            r.modal = true;
        });
    }
    // The caption set at each activation: a language text, then fixed text after it.
    constexpr Row at(int t, const char *after = "") const {
        // The design caption stays untouched in its own field. MNU_emerge2 has "Senario mode"
        // there, and at(5232, " (INTERN)") adds text 5232 with " (INTERN)" behind it for the
        // activation. Left out, the second part is empty.
        return with([t, after](Row &r) {
            r.activationText = t;
            r.activationCaption = after;
        });
    }
    // For an activation caption with no language text in it: MNUData_sun is designed with text 101
    // and gets "Solinstrålning (INTERN)" at activation. The activation text number is not touched,
    // so a number set earlier in the same chain would remain.
    constexpr Row at(const char *fixed) const {
        return with([fixed](Row &r) { r.activationCaption = fixed; });
    }
    // Not built yet: the subsystem that brings it.
    constexpr Row waits(int subsystem) const {
        // The row keeps its command beside this number: MNU_Ran opens "Multiruns" and also waits
        // for 46. Code that carries out a command therefore has to look at both fields.
        return with([subsystem](Row &r) { r.waitsFor = subsystem; });
    }

private:
    // The base of all the modifiers: it copies the row, lets f change the copy and returns it by
    // value. No modifier alters the row it is called on or hands out a reference to a temporary,
    // so a chain of any length is sound inside the table's initialiser. In
    // Row(...).hidden().opens("Export") the second call starts from the copy that is already
    // hidden.
    template <class F> constexpr Row with(F f) const {
        Row r = *this;
        f(r);
        return r;
    }
};

// A separator is a full entry with a name, so it can be found and hidden like any other, as MNU11
// is. It also counts as the latest entry on its level: a deeper row placed directly after a
// separator would get the separator as its parent.
constexpr Row line(int lvl, const char *nm) {
    return Row(lvl, nm, "-").run(C::Separator);
}

// The recent-file entries carry no caption in the design; elements 1, 2 and 10 are hidden there.
constexpr Row recent(int element) {
    // All fifteen entries share the name MNUFile_last and the Reopen command without an argument,
    // so the element number is what tells one from another. Elements 3 to 9 and 11 to 15 start
    // visible, twelve in all.
    Row r = Row(1, "MNUFile_last", element, "").run(C::Reopen);
    return element == 1 || element == 2 || element == 10 ? r.hidden() : r;
}

// clang-format off
const MainMenuEntry kTable[] = {
    Row(0, "MNUPrinta", 29).hidden().run(C::DumpProjectVariables),
    Row(0, "MNUFile", 30).sub(),
        line(1, "mnusc4"),
        Row(1, "MNUFile_new", 31).key("Ctrl+N").sub(),
            Row(2, "MNUFile_new1", "Kontor").at(5222).run(C::NewFromTemplate, 1),
            Row(2, "MNUFile_new2", "Bostad").at(5223).run(C::NewFromTemplate, 2),
            Row(2, "MNUFile_new3", "Skola").at(5224).run(C::NewFromTemplate, 3),
        Row(1, "MNUFile_load", 32).key("Ctrl+O").run(C::Open),
        Row(1, "MNUFile_loadstatus", 33).hidden().opens("SökProjekt"),
        Row(1, "MNUTypicalBuilding", 125).opens("EasyInput"),
        Row(1, "MNU_MS", "Manuell Lagra / Spara").opens("ManualSaveandStore"),
        line(1, "mnu12x"),
        Row(1, "MNUBatch", 34).key("F9").run(C::Batch),
        Row(1, "MNUBatchLoad", "... hämta samkörnings-layout").at(5225).run(C::BatchLoad),
        Row(1, "MNUBatchSave", "... spara samkörnings-layout").at(5226).run(C::BatchSave),
        Row(1, "MNUBatch2", 8800).hidden().opens("Batch_New"),
        Row(1, "qtest", 35).hidden().disabled(),
        line(1, "MNU11").hidden(),
        Row(1, "MNUFile_save", 36).key("Ctrl+S").run(C::Save),
        Row(1, "MNUFile_save_as", 37).hidden().run(C::SaveAs),
        line(1, "mnu12"),
        Row(1, "MNUReportGenerator", 5103).opens("ReportGenerate"),
        Row(1, "MNUPrint", 38).hidden().key("Ctrl+P").opensModal("printview"),
        Row(1, "mnuPrintfast", 3542).hidden(),
        Row(1, "mnuStandardPrint", "Standardutskrift").run(C::StandardPrint),
        Row(1, "MNUPrintLatestSim", 3541).run(C::ResultsPrint),
        Row(1, "MNUFileExport", 39).sub(),
            Row(2, "MNUFileExportIndata", 40).opens("Exportf"),
            Row(2, "MNUFileExportResultat", 41).hidden().run(C::ResultsCopyToFile),
            Row(2, "MNUFileExportKurvs", 42).opens("ExportFK12"),
            Row(2, "MNUExportExcel", 3540).run(C::ResultsCopyToExcel),
            Row(2, "MNU_Ran", "...").hidden().opens("Multiruns").waits(46),
        line(1, "MNU13"),
        Row(1, "MNUFile_tools", 43).opens("OptionForm"),
        Row(1, "MNUScreenOptions", 3539).opens("OptionRes"),
        Row(1, "MNUOptionB", 7330).opens("SelectNumOrGraph"),
        Row(1, "MNUBuilding_kon_sel_num", 7101).hidden().ticked().run(C::InputByNumbers),
        Row(1, "MNUBuilding_kon_sel_graf", 7102).hidden().run(C::InputByDrawing),
        Row(1, "nmn_NR", "NUMERICAL PRESENTATION").hidden().run(C::NumericalPresentation),
        line(1, "LineBeforLast").hidden(),
        Row(1, "LineBeforLastdesc", 3511).hidden().opensModal("LastFileEdit"),
        recent(1), recent(2), recent(3), recent(4), recent(5), recent(6), recent(7), recent(8),
        recent(9), recent(10), recent(11), recent(12), recent(13), recent(14), recent(15),
        line(1, "MNUFile_m14"),
        Row(1, "MNUCmdCmd", "Kommandotolk").at(5227).opensModal("CmdCmd"),
        Row(1, "MNUFile_AutoCalc", "Auto Calculation Mode").hidden().run(C::AutoCalc).waits(45),
        line(1, "MNUFile_m15"),
        Row(1, "MNUEdit_exit", 44).key("Ctrl+Q").run(C::Exit),
        Row(1, "MnuBacup", "Återställ backup").sub(),
            Row(2, "MnuBackUp_1", "Återställ Bakup 1 (nyaste)").run(C::RestoreBackup, 1),
            Row(2, "MnuBackUp_2", "Återställ Bakup 2").run(C::RestoreBackup, 2),
            Row(2, "MNUBackUp_3", "Återställ Bakup 3 (älsta)").run(C::RestoreBackup, 3),
            Row(2, "MNUBackUp_Free", "Återställ tidigare körning").opens("Restore_OldRuns_Form"),
    Row(0, "MNUEdit", 45).hidden().sub(),
        line(1, "mnusc5"),
        Row(1, "MNUEdit_clear", 46).run(C::EditClear),
        Row(1, "MNUEdit_cut", 47).key("Ctrl+X").run(C::EditCut),
        Row(1, "MNUEdit_copy", 48).key("Ctrl+C").run(C::EditCopy),
        Row(1, "MNU_CopyGraph", 3543).opens("CopyGraphForm"),
        Row(1, "MNUEdit_paste", 49).key("Ctrl+V").run(C::EditPaste),
        line(1, "MNUEDit_m1"),
        // No key of its own: Ctrl+N is File > New's, and two entries on one key leave it doing nothing.
        Row(1, "MNUEdit_insert", 50),
        Row(1, "MNUEdit_delete", 51).key("Ctrl+Y").run(C::EditDelete),
        line(1, "mnusc2"),
        Row(1, "MNUSpecialeSign", "Special tecken").opens("Spcialesign"),
        Row(1, "MNUchg", "Ändra i resultat").at(5228).hidden().opens("ChangeResults"),
    Row(0, "MNUFile_id", 52).hidden().sub(),
        Row(1, "MNUFile_id0", "Projekt id").at(5229).opensModal("set_id"),
        Row(1, "MNUFile_ide", "Användare").at(5230).opensModal("FileIDShow"),
        Row(1, "MNUNotes", "Anteckningar").opens("Notes"),
    Row(0, "MNUEKOHead", 53).sub(),
        line(1, "mnusc6"),
        Row(1, "MNUEkonomiF", 54).hidden().opensModal("Ekonomi"),
        Row(1, "MNUMMcalc", 7100).opens("MultiCalcyl"),
        Row(1, "MNUCosts", "Priser").at(5231).run(C::Prices),
        line(1, "mnusc3"),
    Row(0, "MNUEDit_m15", 55).sub(),
        line(1, "mnusc7"),
        Row(1, "MNUCalc", 7599).run(C::Calculator),
        Row(1, "MNU_emerge", 56).run(C::Refresh),
        Row(1, "MNU_emerge2", "Senario mode").at(5232, " (INTERN)").hidden(),
        Row(1, "MNU_tyngd", 57).hidden().opens("BerInreTyngd"),
        Row(1, "MNUVisaDag", 58).hidden().opens("ShowPattern"),
        Row(1, "MNUEdit_calc", 59).hidden().disabled(),
        line(1, "MNUEdit_m2"),
        Row(1, "MNU_Parameter", 60).sub(),
            Row(2, "MNU_INdoortemp", 61).opensModal("Indoortempcalc"),
        line(1, "mnu_linje2"),
        Row(1, "MNUEdit_Ucalc", 62).opens("Uval_calc"),
        Row(1, "MNUEdit_UcalcBase", 63).opens("Uvalplatta"),
        Row(1, "MNUEdit_tabeller", 64).sub(),
            Row(2, "MNUEdit_wincalc", 65).opens("WinList"),
            Row(2, "MNUEdit_percalc", 66).opens("PerList"),
        Row(1, "MNUEDit_mean", 68).hidden().disabled(),
        line(1, "MNUEdit_m3"),
        Row(1, "MNUEdit_window", 69).hidden().disabled().windowsList().opens("WinList"),
        Row(1, "MNUUVALWALL", "Uvärde för vägg").hidden().opens("CalculateWall"),
        Row(1, "REturnAir", "Återluft").opens("Calc_ReturnAir"),
        Row(1, "MNUTypeIndata", "Indatahjälp").opens("SetIndata"),
        line(1, "mnusc8"),
        Row(1, "MNUWind", "VindLaster / Provtryckning").at(7528).opens("WindCalculation_II"),
        Row(1, "MnuSchema", "Schema").opens("Schema_Viewer"),
    Row(0, "MNULoc", 70).sub(),
        line(1, "mnusc9"),
        Row(1, "MNULoc_sel", 71).run(C::SiteChoice),
        Row(1, "MNULoc_selinfo", 72).run(C::SiteClimateData),
        Row(1, "mnusveby16", "SVEBY 2016 filer").opens("sel_ort_sveby"),
        Row(1, "MNUEdit_sun", 67).run(C::HorizonEditor),
        Row(1, "MNUEdit_sunDelete", 7600).run(C::RemoveHorizon),
        line(1, "mnusc10").hidden(),
        Row(1, "Mnudetal", "Detaljer").at(5233).hidden().sub(),
            Row(2, "MNUClimateChange", "Skapa/Ädra  klimat").at(5234).opensModal("ClimateData2"),
            Row(2, "MNUSolFlyttning", "Lagring av solinstrålning").at(5235).opens("Sollastfordelning"),
            Row(2, "MNUKlimatOwn", 73).opens("UserClimate"),
            Row(2, "MNULatentCool", "Latent kylbehov").opensModal("LatentCool"),
        line(1, "mnuclimate_sep_0"),
        Row(1, "mnuHumValues", "Fukthantering").hidden().opens("HumInAir"),
        line(1, "mnuclimate_sep").hidden(),
        Row(1, "Climate_1", "Information om temperaturfördelning").hidden().run(C::SiteInfoDistribution),
        Row(1, "Climate_2", "Information om fukt").hidden().run(C::SiteInfoHumidity),
    Row(0, "MNUBuilding", 74).sub(),
        line(1, "mnusc11"),
        Row(1, "MNU_buildingadministation", "Byggnad").opens("Byggnad"),
        line(1, "MNUBuilding_m0"),
        Row(1, "MNUBuilding_kon", 75).run(C::BuildingDialog),
        Row(1, "MNUKonstrNew", 76).hidden(),
        Row(1, "MNUBuilding_user", 77).opens("User"),
        Row(1, "MNUVkv", 78).opens("V_VAL"),
        Row(1, "MNU_INdoortemp_2", "Inomhustemperaturer").opens("KlomatTemperaturer"),
        line(1, "MNUMonthLimitLine"),
        Row(1, "MNUMonthLimit", "Månadsavgränsningar").opens("MonthCutOffs"),
        line(1, "MNUBuilding_m1"),
        Row(1, "MNUQtvv", 79).run(C::HotWater),
        Row(1, "MNU_DimEff", 80).opens("DimEffekt"),
        line(1, "MNUBuilding_M2"),
        Row(1, "MNU_Extrael", 81).opens("ExtraEl"),
        line(1, "MNUBuilding_m3"),
        Row(1, "MNUUM", "Genomsnittlig värmegenomgångskoeff").at(5236).hidden().opens("UM"),
        Row(1, "MNU_exportfil", 82).hidden().opens("Export"),
        Row(1, "MNU_ex", 83).hidden().run(C::AirSystemFlagList),
        line(1, "mnusc12"),
        Row(1, "MNU_HeatGeneration", "Värmeproduktion").at(5237).opensModal("EnergiTillforsel"),
        line(1, "mnusc12x"),
    Row(0, "mnuRes", 84).hidden().disabled().sub(),
        line(1, "mnusc13"),
        Row(1, "MNURes_lava", 85).run(C::TouchProjectFile),
        Row(1, "MNURes_hava", 86),
        Row(1, "MNURes_res", 87).run(C::ResultsResize),
        line(1, "lo"),
        line(1, "hi").hidden(),
        Row(1, "MNURes_cou", 88),
        line(1, "mnusc14").hidden(),
    Row(0, "MNUData", 89).sub(),
        line(1, "mnusc15").hidden(),
        Row(1, "MNUView", 772).hidden().run(C::PresentationChooser),
        line(1, "MNU1171"),
        Row(1, "MNUData_win", 90).sub(),
            Row(2, "MNUDispDuration", "Varaktihetskurvor").at(5238).sub(),
                Row(3, "MNUDiagramtyp_Temp", 91).run(C::DurationDiagram, -1),
                Row(3, "MNUDiagramtyp_Effekt", 92).run(C::DurationDiagram, 1),
                Row(3, "MNUDiagramtyp_Klimat_Eff", 93).hidden().run(C::DurationDiagram, 2),
                Row(3, "MNUDiagramtyp_Klimat_Temp", 94).run(C::DurationDiagram, 0),
                Row(3, "MNUDiagramtyp_Indoor_Temp", 325).run(C::DurationDiagram, -2),
                Row(3, "MNUDiagramtyp_Indoor_TempSpec", "Inomhustemperaturer i självdragshus").at(5239).hidden()
                    .run(C::DurationDiagram, -3),
                Row(3, "MNUDiagramtyp_Sens", 96).hidden().disabled().run(C::DurationDiagram, 3),
                Row(3, "MNUDiagramtyp_Flow", "Flöde").run(C::FlowDuration),
            Row(2, "MNUDispEnergy", "Stapeldiagram Energi").at(5240).run(C::EnergyBars),
            Row(2, "MNUDispPower", "Stapeldiagram Effekt").at(5241).run(C::PowerBars),
            Row(2, "MNUDispDuduZuzo", "Värmegenerering").at(5242).run(C::HeatGeneration),
            Row(2, "MNUDispFast", "Visa Snabbvalsknappar").at(5243).ticked().run(C::QuickButtons),
        Row(1, "MNUData_tabell", 97).hidden().disabled(),
        Row(1, "MNUData_dim", 98).hidden().disabled().opens("DimEffekt"),
        Row(1, "MNUHelp_ShowExtremTemp", 99).opensModal("Extrem_Show"),
        Row(1, "MNUHelp_ShowResInSiff", 100).run(C::ResultsInFigures),
        Row(1, "MNUData_sun", 101).at("Solinstrålning (INTERN)").opensModal("show_sun"),
        Row(1, "MNUHelp_ShowEnergy", 102).disabled().opensModal("ShowEnergy"),
        Row(1, "MNUData_sens", 103).at("Känslighet (INTERN)").run(C::NotImplemented),
        Row(1, "MNUEnergyDistribution", 3544).opens("EnergyDistribution"),
        Row(1, "MNU_SolPer", "Sol och person värme").opens("Persol"),
        Row(1, "systems", 3545).opens("System"),
        Row(1, "MNUSpecEnergy", "Specifik energianvändning").at(5244).opens("BBRText12"),
        Row(1, "MNUIndataParametricStudiesDuduZuzo", "Parametriska studier").at(5245, " (INTERN)").sub(),
            Row(2, "MNUIndataParametricStudiesGenerell", "Byggnaden").at(5246, " (INTERN)")
                .opensModal("ParametricstudiesGenerell"),
            Row(2, "MNUIndataParametricStudiesSolar", "Uppvärmningsenheter").at(5247, " (INTERN)")
                .opensModal("ParametricstudiesDuduZuzo"),
        Row(1, "mnuMonthValues", "Månadsvärden").opens("MonthData"),
        Row(1, "Värmebalans", "Värmebalans").hidden().sub(),
            Row(2, "MNUEnergyBalance", "Årsbalans").opens("EnergyBalance"),
            Row(2, "MNUEnergyBalanceMonth", "Månadsuppdelad").opens("EnergyBalanceMonth"),
            Row(2, "MNUEnergyBalanceDay", "Daguppdelat").opensModal("EnergybalanceDay"),
            Row(2, "MNUEnergyBalanceTemp", "Temperaturuppdelad").opensModal("EnergybalanceTemp"),
        Row(1, "MNUAverageflow", "Medel flöde").opensModal("AverageFlow"),
        Row(1, "MNU_IndoorTempAverageShow", "Medelinomhustemperatur").opens("IndoorTempAverageShow"),
        Row(1, "MNU_FlowSun", "Solinstrålning").opens("SolarGraph"),
        Row(1, "MNU_FlowProfil", "Flödesprofil").opens("HVAC_ShowAirFlow"),
        Row(1, "MNU_Status", "Visa tillstånd").opens("ShowData"),
        Row(1, "MNUMaxHeatPower", "Max värmeeffekter ").opens("Power_show"),
        line(1, "mnusc16"),
    Row(0, "MNU_Total", "Totalanalys").opens("TotalAnalys"),
    Row(0, "MNUDefinitation", "Begrepp").at(5248).sub(),
        Row(1, "MNUDefinitationEnergy", "Energi").at(5249).hidden().opensModal("DefinitationEnergy").waits(47),
        Row(1, "MNUDefinitationEnergyHeat", "Värme").at(5250).hidden().opensModal("DefinitationEnergyHeat")
            .waits(47),
        Row(1, "MNUDefinitationEnergyElectrical", "Byggnadens energi-användning").at(5251)
            .opensModal("DefinitationEnergyElectrical"),
    Row(0, "MNUHelp1", 117).hidden().sub(),
        line(1, "mnusc19"),
        Row(1, "MNUHelp_user", 118).disabled().key("F1").run(C::UnloadStartWindow),
        Row(1, "MNUHelp_search", 119).disabled(),
        Row(1, "MNUHelp_m1", ""),
        Row(1, "MNUHelp_koll", 120).hidden().opensModal("koll"),
        Row(1, "MNUHelp_debug", 121).hidden().opensModal("debugg"),
        line(1, "MNUHelp_m2"),
    Row(0, "MNUHelp", 117).sub(),
        line(1, "mnusc20"),
        Row(1, "MNUHelp_aboat", 122).hidden().run(C::About),
        Row(1, "MNUManual", 123).key("F1").run(C::Manual),
        // The authority text window's two commands; the designed tree gives them no place, so they sit here.
        Row(1, "MNUHelp_Regulations", 186).run(C::AuthorityTexts, -1),
        Row(1, "MNUHelp_Requirements", 194).sub(),
            Row(2, "MNUHelp_Requirement0", 193).run(C::AuthorityTexts, 0),
            Row(2, "MNUHelp_Requirement1", 195).run(C::AuthorityTexts, 1),
            Row(2, "MNUHelp_Requirement2", 196).run(C::AuthorityTexts, 2),
        line(1, "mnusc21"),
        Row(1, "MNU_Update", "Kontroll av uppdatering").opens("CheckUpdate"),
        line(1, "mnuline4444"),
        Row(1, "mnu_ClearReg", "Administrera registerinställningar").opens("CleanReg"),
        line(1, "mnu_help_line_4"),
    Row(0, "MNU_recalc", 124).hidden().run(C::Recalculate),
    Row(0, "mvx1", 125).hidden(),
    Row(0, "mvx2", 125).hidden(),
    Row(0, "mvx3", 125).hidden(),
    Row(0, "Menu_SetLanguageTexts", 700).hidden().run(C::TextNumbersOff),
    Row(0, "SideBuilding", "SideBuilding").at("Sidobyggnad (INTERN)").opens("ControlledArea"),
    Row(0, "MNU_STDClimate", "StandardClimateFiles").at("Standardklimat BBR22 (internt)")
        .opens("StandardClimateFiles"),
};
// clang-format on

bool sameName(std::string_view a, std::string_view b) {
    // Names match whatever their ASCII case, so "mnufile" finds MNUFile. Views of different length
    // are unequal without a character being compared.
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts are needed because tolower is undefined for negative values other than EOF,
        // and the bytes of a letter such as the "ä" in "Värmebalans" are negative where char is
        // signed. Letters are folded byte by byte, so a multi-byte "Ä" is not folded to "ä".
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Finds all parents in one forward pass, which works because a menu stands before its contents.
// Levels must not be negative: the conversion to an unsigned type would turn -1 into a huge value.
std::vector<int> parentsOf(std::span<const MainMenuEntry> table) {
    std::vector<int> parents(table.size(), -1);
    // The last entry seen on each level: an entry's menu is the last one a level above it.
    std::vector<int> lastOnLevel;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto level = static_cast<std::size_t>(table[i].level);
        // Does two jobs. Going deeper, it makes room for the new level; coming back up, it cuts
        // off the deeper levels, so an entry of a submenu that has ended cannot become the parent
        // of a later row. New places are -1, so a row that skips a level, from 0 to 2 say, gets
        // parent -1 like a top-level entry.
        lastOnLevel.resize(level + 1, -1);
        // From the start of the table: MNUPrinta (0) and MNUFile (1) are on level 0 and get -1;
        // mnusc4 (2) and MNUFile_new (3) get 1; the three templates (4 to 6) get 3; MNUFile_load
        // (7), back on level 1, gets 1 again. The test for level 0 also keeps level - 1 from
        // wrapping around.
        parents[i] = level == 0 ? -1 : lastOnLevel[level - 1];
        // Recorded for every row, whether or not it is marked as a submenu, so parentage follows
        // from levels alone.
        lastOnLevel[level] = static_cast<int>(i);
    }
    return parents;
}

} // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it
// and copy it freely. Positions in it are the ones the two lookups below use.
std::span<const MainMenuEntry> mainMenuTable() {
    return kTable;
}

// Gives the position of the menu an entry sits in, or -1 for a top-level entry. The list is built
// at the first call, and the language makes that safe even if two threads arrive together.
int mainMenuParent(std::size_t position) {
    // The table never changes, so its parents are worked out once.
    static const std::vector<int> parents = parentsOf(kTable);
    // The checked access throws std::out_of_range for a position beyond the table. A -1 from
    // findMainMenuEntry, passed on unchecked, turns into a huge unsigned number and ends in the
    // same exception.
    return parents.at(position);
}

// Searches from the top and returns the first entry where both element and name fit, so of two
// rows with the same pair only the earlier can be reached. ("mnufile_last", 4) finds the fourth
// recent-file entry, while the right name with another element does not match.
int findMainMenuEntry(std::string_view name, int element) {
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (kTable[i].element == element && sameName(kTable[i].name, name))
            return static_cast<int>(i);
    // No match is an ordinary answer here, not an error, so the result has to be tested before it
    // is used as an index.
    return -1;
}

} // namespace qel
