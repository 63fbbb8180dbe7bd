#include "project/batch_layout_file.h"

#include "common/helper_services.h"
#include "common/string_field.h"
#include "platform/binary_io.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project/settings_access.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <filesystem>

namespace qel {

void ReadWriteBatchFileKeys(KeyValueFile &file, std::int16_t d, Project &p) {
    std::int16_t status = kRecordGoesOn;
    auto line = [&](auto &value, std::string_view type, const std::string &key) {
        if (status == kRecordGoesOn)
            status = WriteKeyValue(file, value, d, type, key);
    };
    std::string fileType = "QES0701", fileDate = "00:00:00", version = "QEL0701", sub = "0", lsum = "0",
                sum = "0";
    line(fileType, "String", "FileType");
    line(fileDate, "String", "FileDate");
    line(version, "String", "ProgramVersion");
    line(sub, "String", "ProgramVersionSub");
    line(lsum, "String", "LSumArea.value");
    line(sum, "String", "SumArea.Text");
    line(p.Qe_ZonAntalArea, "Integer", "Qe_ZonAntalArea");
    line(p.Qe_ZonAntalTime, "Integer", "Qe_ZonAntalTime");
    for (int a = 0; a <= p.Qe_ZonAntalArea && status == kRecordGoesOn; ++a)
        for (int t = 0; t <= p.Qe_ZonAntalTime && status == kRecordGoesOn; ++t) {
            if (!BoundedArray<BatchFileEntry, 0, 7, 0, 10>::contains(t, a))
                return;
            BatchFileEntry &e = p.Qe_BatchFiler(t, a);
            const std::string k = "Qe_BatchFiler(" + std::to_string(t) + "," + std::to_string(a) + ")";
            line(e.Filname, "String", k + ".Filname");
            line(e.AreaSort, "Integer", k + ".AreaSort");
            line(e.Area, "Single", k + ".Area");
            line(e.TimeSort, "Integer", k + ".TimeSort");
            line(e.Time, "Single", k + ".Time");
            line(e.Satt, "Integer", k + ".Satt");
            line(e.FileId, "String", k + ".FileId");
            line(e.TotArea, "Single", k + ".TotArea");
        }
}

namespace {

SaveDialogRequest batchDialog(int titleText) {
    SaveDialogRequest r;
    r.initDir = projectFileHost().settings().GetAdress().Project().Dir;
    r.fileName = "*.qes";
    r.filter = "QEL " + languageText(7489) + " (*.qes)|*.qes|" + languageText(7490) + " (*.*)|*.*";
    r.defaultExt = "qes";
    r.title = languageText(titleText);
    return r;
}

void tell(const std::string &text) {
    projectFileHost().message(text, {});
}

} // namespace

void OpenBatchFile() {
    SaveDialogRequest r = batchDialog(7491);
    r.confirmOverwrite = false;
    const std::optional<std::string> chosen = projectFileHost().openDialog(r);
    if (!chosen || chosen->empty())
        return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*chosen, ec)) {
        tell("NoFile:" + *chosen);
        return;
    }
    try {
        KeyValueFile file = KeyValueFile::openForReading(*chosen);
        ReadWriteBatchFileKeys(file, kRead, project());
    } catch (const std::exception &e) {
        tell(e.what());
    }
}

void SaveBatchFile() {
    const std::optional<std::string> chosen = projectFileHost().saveDialog(batchDialog(7487));
    if (!chosen || chosen->empty())
        return;
    KeyValueFile file = KeyValueFile::forWriting(machineDecimalSign());
    ReadWriteBatchFileKeys(file, kWrite, project());
    const plat::WriteResult written = file.saveTo(*chosen);
    if (!written)
        tell(written.error);
}

float SumProjectFileAreas(const std::string &path) {
    float result = project().Qe_Totalyta;
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        tell("No File: " + path);
        return result;
    }
    try {
        plat::BinaryReader in = plat::BinaryReader::fromFile(path);
        const auto S = plat::ReadMode::Strict;
        auto skip = [&](int floats, int ints) {
            for (int k = 0; k < floats; ++k)
                (void)in.readFloat(S);
            for (int k = 0; k < ints; ++k)
                (void)in.readInt16(S);
        };
        (void)in.readFloat(S);
        (void)ReadStringField(in);
        skip(4, 1);
        skip(4, 1);
        skip(8, 1);
        skip(4, 1);
        skip(4, 1);
        skip(4, 1);
        skip(4, 4);
        skip(4 + 5 + 5 + 5, 0);
        (void)ReadStringField(in);
        skip(0, 1);
        result = in.readFloat(S);
    } catch (const std::exception &) {
        // the open project's area stands
    }
    return result;
}

} // namespace qel
