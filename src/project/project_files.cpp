#include "project/project_files.h"

#include "project/body_fields.h"

#include "climate/climate_file_reader.h"
#include "climate/climate_globals.h"
#include "common/date_text_utils.h"
#include "common/file_date_stamp.h"
#include "common/helper_services.h"
#include "common/save_failure.h"
#include "common/string_field.h"
#include "heatsupply/heat_supply_globals.h"
#include "hotwater/hot_water_globals.h"
#include "hvac/air_handling.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "platform/atomic_file.h"
#include "platform/read_error.h"
#include "platform/vb.h"
#include "project/body_fields.h"
#include "project/input_ranges.h"
#include "project/notes_file.h"
#include "project/reader_1996.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/sol_last_data.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace qel {

void ReadProjectClimate(ProjectFileSession &s, std::int32_t siteNr) {
    s.host.readClimateFile(s.climate, s.climateHost, siteNr);
}

void CopyHeatSupplyWhole(const heat::Primärenergi &from, heat::Primärenergi &to) {
    to.CopyOf(from);
    // A unit's copy leaves out values the file holds (its tables, tank, limits, test times): the units are
    // handed over whole, so nothing of the system before stays in them.
    for (int i = 1; i <= to.UnitNr; ++i)
        if (const heat::PrimärEnergiUnits *unit = from.Unit(i))
            to.Unit(i, std::make_unique<heat::PrimärEnergiUnits>(*unit));
}

std::unique_ptr<ProjectDocument> WholeCopyOfProject(const ProjectDocument &from) {
    auto supply = std::make_unique<heat::Primärenergi>(from.HeatSupply->services());
    CopyHeatSupplyWhole(*from.HeatSupply, *supply);
    return std::make_unique<ProjectDocument>(
        std::make_unique<Project>(*from.model), std::make_unique<ProjectObjects>(*from.objects),
        from.GS->tilldela_NyShemagrupp(), std::move(supply), from.outside);
}

void StartProjectFrom(const ProjectDocument &fresh, ProjectDocument &to) {
    // The model: where the project lives and when it changed are not its input.
    Project &p = *to.model;
    std::string file = std::move(p.Ps_AktuelProjectFile), title = std::move(p.ProjectTitle),
                name = std::move(p.NewProjectText), notes = std::move(p.NotesTempFile);
    const double changed = p.Pv_ChangeTime, saved = p.SavedChangeTime;
    p = *fresh.model;
    p.Ps_AktuelProjectFile = std::move(file);
    p.ProjectTitle = std::move(title);
    p.NewProjectText = std::move(name);
    p.NotesTempFile = std::move(notes);
    p.Pv_ChangeTime = changed;
    p.SavedChangeTime = saved;
    // The results window's stored columns compare runs of any projects: they stay the session's.
    StoredResultColumns columns = std::move(to.objects->res);
    *to.objects = *fresh.objects;
    to.objects->res = std::move(columns);
    CopyHeatSupplyWhole(*fresh.HeatSupply, *to.HeatSupply);
    // The schedules, but for the archive of global schedules, which the schedule editor keeps for the
    // session. The group itself stays: others may hold it.
    std::shared_ptr<ShemaGrupp> schedules = fresh.GS->tilldela_NyShemagrupp();
    for (int n = 1; n <= schedules->G_Antal; ++n)
        schedules->clearGShema(n);
    ShemaGrupp &archive = *to.GS;
    schedules->G_Antal = archive.G_Antal;
    for (int n = 1; n <= archive.G_Antal; ++n)
        if (archive.GShemaS(n) != 0)
            schedules->setGShema(n, archive.GShema(n)->Tilldela_shema());
    archive = std::move(*schedules);
    // The outside values, but for the program's own.
    const ProjectOutside program = to.outside;
    to.outside = fresh.outside;
    to.outside.Partdesk = program.Partdesk;
    to.outside.StaplesPropNrOfCol = program.StaplesPropNrOfCol;
    to.outside.ClimateSiteNr = program.ClimateSiteNr;
    to.outside.ClimateName = program.ClimateName;
    to.outside.SDECIMAL = program.SDECIMAL;
    to.outside.USERDAY_I = program.USERDAY_I;
}

std::unique_ptr<ProjectDocument> ReadStartDocument(const ProjectGlobals &g, ProjectParts open) {
    std::unique_ptr<ProjectDocument> doc = CopyOfProject(open);
    if (g.GenericProject) {
        StartProjectFrom(*g.GenericProject, *doc);
        // The generic project's climate zone is its own site's; a file's is the file's own or, without
        // one, its site's, which the reader gives.
        doc->outside.BbrVersion = 0;
    }
    return doc;
}

void CommitProject(ProjectFileSession &s, ProjectDocument &doc) {
    // The session holds the settings object, so it was made before the take-over: one made later would
    // start the open project's settings values afresh.
    ProjectDocument &open = s.document;
    // The notes working file of the project replaced goes with it.
    if (open.model && open.model->NotesTempFile != doc.model->NotesTempFile)
        removeNotesWorkingFile(s.notes, open.model->NotesTempFile);
    open.model = std::move(doc.model);
    doc.model = std::make_unique<Project>();
    *open.objects = *doc.objects;
    open.GS = doc.GS;
    CopyHeatSupplyWhole(*doc.HeatSupply, *open.HeatSupply);
    open.outside = doc.outside;
    // The loaded climate takes the site the document names; its name stays the climate's own.
    ClimateGlobals &c = s.climate;
    if (c.ProjectClimate)
        c.ProjectClimate->SiteNr = doc.outside.ClimateSiteNr;
}

int VersionBand(float version) {
    const double v = version;
    if (std::isnan(v) || v < 199500 || v > 300000)
        return 0;
    const float limits[] = {199601.0f, 199801.0f, 199901.0f, 200101.0f, 200301.0f, 210001.0f, 220001.0f};
    for (int b = 0; b < 7; ++b)
        if (version < limits[b])
            return b + 1;
    return 8;
}

std::string GenerationText(int band) {
    static const char *texts[] = {"",          " QEL-1995", " QEL-1996", " QEL-1998",
                                  " QEL-2000", " QEL-2002", " QEL-2007", " QEL-2200"};
    return band >= 1 && band <= 7 ? texts[band] : "";
}

namespace {

// The notice about the file's generation.
void tellFileGeneration(ProjectFileHost &host, const Services &services, const std::string &path,
                        float version, int band, std::int16_t callerKind) {
    auto lang = [&](int n) { return services.text(n); };
    const std::string v = vb::CStr(version);
    if (static_cast<double>(version) >= 200201) {
        std::string text = lang(1448) + "\n" + lang(1449) + v + "\n" + lang(1450) + fileDateStamp(path);
        if (band >= 2 && band <= 7)
            text += "\n" + lang(5105) + GenerationText(band);
        host.fileNotice(text, false);
    } else {
        const std::string text = lang(1452) + v.substr(0, 4) + ")\n\n" + lang(1453) + "\n\n" + lang(1454) +
                                 "\n\n" + lang(1455) + "\n\n" + lang(1456) + "\n\n" + lang(1449) + v +
                                 "\n\n\n" + lang(1450) + fileDateStamp(path);
        if (callerKind == 1)
            host.fileNotice(text, true);
        else if (callerKind == 2)
            host.startWindowNotice(text);
        if (band >= 2 && band <= 7)
            host.fileNotice("Visa information\n" + lang(5105) + GenerationText(band), false);
    }
}

ReadContext readContextFor(ProjectFileSession &s, const std::string &path) {
    const ProjectGlobals &g = s.globals;
    ReadContext ctx{.host = s.host};
    ctx.services = s.services;
    ctx.ScenarioLoadMode = g.ScenarioLoadMode;
    ctx.StartState = g.StartState;
    ctx.FileDecimalSign = g.FileDecimalSign;
    ctx.NotesTempFile = s.tempDir + "QEL_Notes_Temp" + TimestampText(s.clock->localNow()) + ".rtf";
    ctx.ProjectPath = path;
    ctx.ProjectsFolder = s.settings.GetAdress().Project().Dir;
    ctx.notes = &s.notes;
    if (s.hotWater)
        ctx.hotWaterClimate = &hotWaterClimate(*s.hotWater);
    return ctx;
}

} // namespace

std::int16_t ReadProjectFile(ProjectFileSession &s, const std::string &path, std::int16_t callerKind) {
    ProjectGlobals &g = s.globals;
    ProjectFileHost &host = s.host;
    g.StoredRunColumn = -1;
    g.ProjectReadFailed = 0;
    ClimateGlobals &c = s.climate;
    const std::int16_t svebyBefore = c.SvebySiteNr;
    if (c.ProjectClimate)
        c.ProjectClimate->NrOfRead = 1;

    auto failure = [&](const std::string &why) -> std::int16_t {
        // The open project is as it was: the read went into a separate project.
        if (g.AutoCalcActive != 1)
            host.warning(s.services.text(1462) + "\n" + s.services.text(1463) + "\n\n" + path + "\n" + why,
                         s.services.text(1464));
        host.yieldOnce();
        g.ProjectReadFailed = vb::vbTrue;
        return 1;
    };

    std::string bytes;
    try {
        bytes = plat::readFileBytes(path, plat::kProjectFileLimit);
    } catch (const std::exception &e) {
        return failure(e.what());
    }
    plat::BinaryReader in(std::move(bytes), path);
    float version = in.readFloat(plat::ReadMode::ZeroFill); // a file under 4 bytes reads as version 0
    const int band = VersionBand(version);
    // Kept for refused files too; a value no Long can hold (or NaN) is kept as 0.
    const double whole = static_cast<double>(version);
    g.ProjectFileVersion = std::isfinite(whole) && std::fabs(whole) < 2.0e9 ? vb::CLng(whole) : 0;
    if (band == 0) {
        host.message("Kan ej tolka " + path + " som en QEL projektfil!", {});
        g.TotalAnalysCancel = vb::vbTrue;
        return 0;
    }
    // The notice about the file's generation.
    if (g.TotalAnalysAuto == 0)
        tellFileGeneration(host, s.services, path, version, band, callerKind);
    if (band == 8) {
        if (g.TotalAnalysAuto == 0)
            host.message(s.services.text(1459), {});
        host.beep();
    } else if (static_cast<double>(version) > kProjectFileVersion && band >= 6 && g.TotalAnalysAuto == 0) {
        // Made by a newer program than this one: read with today's layout, as band 8 is, and told so.
        host.message(s.services.text(1459), {});
    }
    if (band == 1) {
        const bool ok = host.ask1995(s.services.text(1457) + vb::CStr(version) + "\n" + s.services.text(1458),
                                     s.services.text(192));
        if (!ok) {
            g.ProjectReadFailed = vb::vbTrue;
            return 1;
        }
        g.ProjectReadFailed = 0;
        return 1; // nothing is read: the project in memory stays
    }

    std::unique_ptr<ProjectDocument> doc;
    ReadContext ctx = readContextFor(s, path);
    try {
        // A value the file does not hold (an older file holds fewer) is the generic project's, as right
        // after the start, whatever the project open before held.
        doc = ReadStartDocument(g, s.document.parts());
        int result = 0;
        if (band == 2)
            result = LoadProjectBody1996(in, version, *doc, ctx);
        else
            result = LoadProjectBody(in, version, *doc, ctx);
        if (result != 0)
            return failure(result == 2 ? "the positions checks inside the file do not match its version"
                                       : "the file is not laid out as its version says");
    } catch (const std::exception &e) {
        return failure(ReadFailureDetail(e, s.services));
    }
    for (const std::string &notice : ctx.notices)
        host.message(notice, {});
    // What the file holds that no quantity can take: named once, before the project is taken over.
    const std::string valuesText = ReadValuesMessage(ctx.rejected, InputSourcesOf(*doc), s.services);
    if (!valuesText.empty())
        host.message(valuesText, {});
    doc->model->SavedChangeTime = doc->model->Pv_ChangeTime;
    CommitProject(s, *doc);
    // The air-handling blocks start afresh from the project just taken over (never from a failed read).
    if (s.restartAirHandling)
        s.restartAirHandling();
    g.FileDecimalSign = ctx.FileDecimalSign;
    g.ResultsRefresh = ctx.ResultsRefresh;
    // The climate follows the site the file names.
    const std::int32_t siteNow = c.ProjectClimate ? c.ProjectClimate->SiteNr : 0;
    if (siteNow != c.ChosenSiteNr || c.SvebySiteNr != svebyBefore) {
        try {
            ReadProjectClimate(s, c.ChosenSiteNr);
        } catch (const std::exception &e) {
            host.warning(e.what(), s.services.text(1464));
        }
    }
    g.ProjectReadFailed = 0;
    return 1;
}

std::unique_ptr<ProjectDocument> ReadProjectDocument(const std::string &path, ProjectParts start,
                                                     ReadContext &ctx) {
    plat::BinaryReader in(plat::readFileBytes(path, plat::kProjectFileLimit), path);
    float version = in.readFloat(plat::ReadMode::ZeroFill);
    const int band = VersionBand(version);
    if (band < 2)
        throw std::runtime_error(path + ": not a project file of 1996 or later");
    std::unique_ptr<ProjectDocument> doc = CopyOfProject(start);
    const int result =
        band == 2 ? LoadProjectBody1996(in, version, *doc, ctx) : LoadProjectBody(in, version, *doc, ctx);
    if (result != 0)
        throw std::runtime_error(
            path + (result == 2 ? ": the positions checks inside the file do not match its version"
                                : ": the file is not laid out as its version says"));
    doc->model->SavedChangeTime = doc->model->Pv_ChangeTime;
    return doc;
}

std::int16_t OpenProjectFile(ProjectFileSession &s, std::int16_t callerKind) {
    ProjectGlobals &g = s.globals;
    g.StoredRunColumn = -1;
    g.ProjectReadFailed = 0;
    const std::string path = s.document.model->Ps_AktuelProjectFile;
    std::error_code ec;
    const bool exists = !path.empty() && std::filesystem::is_regular_file(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        // The test itself failed (a name too long, a folder that may not be listed): say so, and leave
        // the caller's batch to go on.
        s.host.message(s.services.text(1447) + path, s.services.text(1446));
        return 1;
    }
    if (!exists) {
        s.host.message(s.services.text(1445) + "\r" + path + " !", s.services.text(1446));
        g.TotalAnalysCancel = vb::vbTrue;
        return 1;
    }
    ReadProjectFile(s, path, callerKind);
    return 1;
}

std::string ProjectFileBytes(ProjectParts parts, const std::string &targetPath, const Services &services) {
    plat::BinaryWriter out;
    WriteProjectFile(out, parts, targetPath, services);
    return out.bytes();
}

std::string ProjectFileBytes(ProjectParts parts, const std::string &targetPath) {
    const UnattendedServices quiet;
    return ProjectFileBytes(parts, targetPath, quiet.services);
}

namespace {

// The refusal of a save over a file that cannot be replaced, and the offer of another name.
constexpr int kCannotStoreText = 7621;       // "The project cannot be stored in this file, ...: "
constexpr int kAnotherNameText = 7622;       // "Do you want to store it under another name?"
constexpr int kCannotStoreTitleText = 7623;  // "Cannot store the project file!"
constexpr int kChooseProjectFileText = 7624; // "Choose project file"
constexpr int kCannotSaveText = 7681;        // "Cannot save the project file "

} // namespace

bool StoreProjectBytes(ProjectFileSession &s, const std::string &target,
                       const std::function<void(plat::BinaryWriter &)> &write) {
    Project &p = *s.document.model;
    const std::int16_t changedBefore = p.DataChanged;
    plat::WriteResult written;
    try {
        plat::BinaryWriter out;
        write(out);
        written = out.saveTo(target);
    } catch (const std::exception &e) {
        // The writer cleared the flag on its way; the changes are not on disk.
        p.DataChanged = changedBefore;
        std::string why = std::string(e.what()) + " (" + target + ")";
        // A text too long for the file's text fields overflows the writer: it is named.
        if (dynamic_cast<const vb::Overflow *>(&e) != nullptr)
            why += problemLines(TextsTooLong(p));
        s.host.warning(why, s.services.text(1727));
        s.globals.ProjectReadFailed = vb::vbTrue;
        return false;
    }
    if (!written) {
        p.DataChanged = changedBefore;
        // The writer's own reason is in English: the user is told what stands in the way.
        s.host.warning(
            saveFailureText(&s.services, kCannotSaveText, "Cannot save the project file ", target, written),
            s.services.text(1727));
        s.globals.ProjectReadFailed = vb::vbTrue;
        return false;
    }
    return true;
}

bool SaveProjectFile(ProjectFileSession &s) {
    ProjectGlobals &g = s.globals;
    Project &p = *s.document.model;
    std::string target = g.SavingBackup != 0 ? g.BackupProjectPath
                         : g.SaveMode == 1   ? g.AnalysisSavePath
                                             : p.Ps_AktuelProjectFile;
    // The project's own file may go under another name; a backup or an analysis copy is only refused.
    const bool ownFile = g.SavingBackup == 0 && g.SaveMode != 1;
    while (plat::mayNotReplace(target)) {
        ProjectFileHost &host = s.host;
        const std::string question =
            s.services.text(kCannotStoreText) + target + "\r" + s.services.text(kAnotherNameText);
        const std::string title = s.services.text(kCannotStoreTitleText);
        if (!ownFile) {
            host.warning(question, title);
            g.ProjectReadFailed = vb::vbTrue;
            return false;
        }
        if (!host.askYesNo(question, title))
            return false;
        SaveDialogRequest request;
        request.initDir = s.settings.GetAdress().Project().Dir;
        request.fileName = "*.qel";
        request.filter = s.services.text(215);
        request.defaultExt = "qel";
        request.title = s.services.text(kChooseProjectFileText);
        const std::optional<std::string> chosen = host.saveDialog(request);
        if (!chosen || chosen->empty())
            return false;
        target = *chosen;
    }
    const NotesSaving notes{s.host, s.notes, s.settings.GetAdress().Project().Dir};
    if (!StoreProjectBytes(s, target, [&](plat::BinaryWriter &out) {
            WriteProjectFile(out, s.document.parts(), target, s.services, &notes);
        }))
        return false;
    if (ownFile && target != p.Ps_AktuelProjectFile) {
        // Stored under the name the user chose instead: the project goes on with it.
        p.Ps_AktuelProjectFile = target;
        p.ProjectTitle = target;
        p.NewProjectText = std::filesystem::path(target).filename().string();
    }
    s.document.outside.FileVersion = kProjectFileVersion;
    g.ProjectFileVersion = kProjectFileVersion;
    g.ProjectReadFailed = 0;
    return true;
}

} // namespace qel
