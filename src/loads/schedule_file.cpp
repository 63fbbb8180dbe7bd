/*
 * Turns a schedule into the bytes of a template file and back again. Writing builds the complete
 * byte string first and only then hands it to the atomic replace. Reading fills a separate
 * ScheduleFile and reports a problem code beside it. takeScheduleFile checks nothing itself, so it
 * relies on the caller having seen ok() return true.
 */
#include "loads/schedule_file.h"

#include "common/string_field.h"
#include "platform/binary_io.h"
#include "platform/vb.h"

namespace qel {

std::string scheduleFileBytes(const std::string &templateName, const Shema &s) {
    plat::BinaryWriter out;
    WriteStringField(out, templateName);
    out.writeInt16(s.Ntal);
    // The end row goes out too: with Ntal = 2 this writes rows 0..3, 32 bytes.
    for (int i = 0; i <= s.Ntal + 1; ++i) {
        out.writeFloat(s.Mat(i, 0));
        out.writeFloat(s.Mat(i, 1));
    }
    return out.bytes();
}

plat::WriteResult writeScheduleFile(const std::filesystem::path &file, const std::string &templateName,
                                    const Shema &s) {
    std::string bytes;
    try {
        // Building may throw, and at this point the file on disk is still untouched.
        bytes = scheduleFileBytes(templateName, s);
    } catch (const vb::RuntimeError &e) {
        return {false, e.what()};
    }
    return plat::replaceFileAtomically(file, bytes);
}

ScheduleFileRead parseScheduleFile(const std::string &bytes, const std::string &name) {
    ScheduleFileRead r;
    plat::BinaryReader in(bytes, name);
    try {
        r.file.templateName = ReadStringField(in);
    } catch (const vb::RuntimeError &e) {
        r.problem = ScheduleFileProblem::Unreadable;
        r.detail = e.what();
        return r;
    }
    if (in.remaining() < 2) {
        r.problem = ScheduleFileProblem::Truncated;
        return r;
    }
    r.file.count = in.readInt16(plat::ReadMode::Strict);
    // The upper limit keeps the end row, count + 1, within kLastRow once the points are copied
    // into Mat.
    if (r.file.count < 0 || r.file.count > Shema::kLastRow - 1) {
        r.problem = ScheduleFileProblem::BadCount;
        return r;
    }
    const size_t points = static_cast<size_t>(r.file.count) + 2;
    // Checked before the loop so that it cannot run out of bytes; bytes after the last point are
    // ignored.
    if (in.remaining() < points * 8) {
        r.problem = ScheduleFileProblem::Truncated;
        return r;
    }
    for (size_t i = 0; i < points; ++i) {
        const float time = in.readFloat(plat::ReadMode::Strict);
        const float level = in.readFloat(plat::ReadMode::Strict);
        r.file.points.emplace_back(time, level);
    }
    return r;
}

ScheduleFileRead readScheduleFile(const std::filesystem::path &file) {
    try {
        return parseScheduleFile(plat::readFileBytes(file), file.string());
    } catch (const plat::ReadError &e) {
        ScheduleFileRead r;
        r.problem = ScheduleFileProblem::Unreadable;
        r.detail = e.what();
        return r;
    }
}

void takeScheduleFile(Shema &s, const ScheduleFile &file) {
    s.Ntal = file.count;
    for (size_t i = 0; i < file.points.size(); ++i) {
        s.Mat(static_cast<int>(i), 0) = file.points[i].first;
        s.Mat(static_cast<int>(i), 1) = file.points[i].second;
    }
}

} // namespace qel
