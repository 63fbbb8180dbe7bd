#include "project/batch_layout_file.h"

#include "common/helper_services.h"
#include "common/string_field.h"
#include "platform/binary_io.h"
#include "project/project_model.h"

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

SaveDialogRequest batchDialog(const BatchLayoutFiles &files, int titleText) {
    SaveDialogRequest r;
    r.initDir = files.projectsFolder;
    r.fileName = "*.qes";
    r.filter =
        "QEL " + files.services.text(7489) + " (*.qes)|*.qes|" + files.services.text(7490) + " (*.*)|*.*";
    r.defaultExt = "qes";
    r.title = files.services.text(titleText);
    return r;
}

} // namespace

void OpenBatchFile(const BatchLayoutFiles &files) {
    SaveDialogRequest r = batchDialog(files, 7491);
    r.confirmOverwrite = false;
    const std::optional<std::string> chosen = files.host.openDialog(r);
    if (!chosen || chosen->empty())
        return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*chosen, ec)) {
        files.host.message("NoFile:" + *chosen, {});
        return;
    }
    try {
        KeyValueFile file = KeyValueFile::openForReading(*chosen);
        file.setPrompt(files.services.prompt());
        ReadWriteBatchFileKeys(file, kRead, files.project);
    } catch (const std::exception &e) {
        files.host.message(e.what(), {});
    }
}

void SaveBatchFile(const BatchLayoutFiles &files) {
    // A layout that names no project file is nothing a batch can run (the batch window's Avbryt leaves
    // such a table when the project held none): it is not written as if it were one.
    const Project &p = files.project;
    bool anyFile = false;
    for (int t = 1; t <= p.Qe_ZonAntalTime && !anyFile; ++t)
        for (int a = 1; a <= static_cast<int>(p.Qe_ZonAntalArea + 0.5f) && !anyFile; ++a)
            anyFile = BoundedArray<BatchFileEntry, 0, 7, 0, 10>::contains(t, a) &&
                      !p.Qe_BatchFiler(t, a).Filname.empty();
    if (!anyFile) {
        files.host.message(kEmptyBatchLayout, {});
        return;
    }
    const std::optional<std::string> chosen = files.host.saveDialog(batchDialog(files, 7487));
    if (!chosen || chosen->empty())
        return;
    KeyValueFile file = KeyValueFile::forWriting(files.decimalSign);
    file.setPrompt(files.services.prompt());
    ReadWriteBatchFileKeys(file, kWrite, files.project);
    const plat::WriteResult written = file.saveTo(*chosen);
    if (!written)
        files.host.message(written.error, {});
}

float SumProjectFileAreas(const BatchLayoutFiles &files, const std::string &path) {
    float result = files.project.Qe_Totalyta;
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        files.host.message("No File: " + path, {});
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
