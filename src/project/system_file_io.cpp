/*
 * Saves, loads, tests and lists system files for the dialog. Saving builds all bytes in memory
 * before the file is replaced; loading parses into a copy of the working set and a throw-away
 * Project, judges the result, and moves the copy into place as its last step. SystemFileProblem
 * runs the same load on a discarded set, so both give the same verdict.
 */
#include "project/system_file_io.h"

#include "common/string_field.h"
#include "platform/atomic_file.h"
#include "platform/binary_io.h"
#include "project/project_model.h"
#include "project/system_file_body.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <memory>
#include <system_error>

namespace qel {

namespace {

// A system file is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kLargestSystemFile = 1u << 20;
// The body may end before its last two switches (files of older versions).
constexpr std::size_t kOptionalTail = 4;

// Accepts 1.0 to 1.4 with a little slack at the top; 1.5 fails, and so does NaN, since its
// comparisons are false.
bool knownMarker(float m) {
    return m >= 1.0f && m <= kSystemFileMarker + 1e-6f;
}

} // namespace

std::string SaveSystemFile(const std::filesystem::path &file, const SystemFileCopies &ws) {
    plat::BinaryWriter out;
    WriteStringField(out, file.string());
    WriteSystemFileBody(out, ws);
    const plat::WriteResult written = plat::replaceFileAtomically(file, out.bytes());
    return written ? std::string{} : written.error;
}

std::string LoadSystemFileIntoWorkingSet(const std::filesystem::path &file, SystemFileCopies &ws,
                                         RejectedValues *rejected) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        return "cannot read " + file.string() + ": " + ec.message();
    }
    if (size > kLargestSystemFile) {
        return file.string() + " is too large to be a system file";
    }
    try {
        plat::BinaryReader in = plat::BinaryReader::fromFile(file);
        (void)ReadStringField(in);
        // Starting from the current set lets refused numbers keep their present values.
        SystemFileCopies fresh = ws;
        // ReadSystemFileBody fills schedules in place through shared pointers, so the copy needs a
        // schedule group of its own.
        fresh.SystemShemaGrupp = *ws.SystemShemaGrupp.tilldela_NyShemagrupp();
        // The values the file carries for the project are taken into the working set instead.
        auto scratch = std::make_unique<Project>();
        RejectedValues found;
        const std::vector<float> markers = ReadSystemFileBody(in, 1, fresh, *scratch, &found);
        const auto length = static_cast<std::size_t>(size);
        // For a file of 2000 bytes the reader must end between 2000 and 2004: less means bytes
        // left over, more means data missing beyond the two 16-bit switches.
        const bool whole = in.position() >= length && in.position() <= length + kOptionalTail;
        if (!whole || !std::all_of(markers.begin(), markers.end(), knownMarker)) {
            return file.string() + " is no system file or is damaged";
        }
        const Project &p = *scratch;
        for (int d = 1; d <= 2; ++d) {
            // Qe_Systemval holds the last copy of the system type in each block.
            fresh.SystemValOption[d] = p.Qe_Systemval(d);
            fresh.AutoFlow[d] = p.Bl_UserFlowSel(d);
            fresh.SupplyAirFlowDimForm[d] = p.Qe_SupplyAirFlow_Dim(d);
            fresh.InvalueHyg[d][1] = p.Qe_HygienFlow(d, 1);
            fresh.InvalueHyg[d][2] = p.Qe_HygienFlow(d, 2);
            for (int part = 1; part <= 2; ++part) {
                fresh.SetpointOnForm[d][part] = p.Lv_BörTemp(d, part);
            }
        }
        // Nothing before this line changes `ws`, which is what keeps it intact on refusal.
        ws = std::move(fresh);
        if (rejected != nullptr)
            rejected->insert(rejected->end(), found.begin(), found.end());
        return {};
    } catch (const std::exception &e) {
        return file.string() + " is no system file or is damaged (" + e.what() + ")";
    }
}

std::string SystemFileProblem(const std::filesystem::path &file) {
    auto scratch = std::make_unique<SystemFileCopies>();
    return LoadSystemFileIntoWorkingSet(file, *scratch);
}

std::vector<std::string> SystemFileNames(const std::filesystem::path &folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto &entry : std::filesystem::directory_iterator(folder, ec)) {
        // The comparison is exact, so a name ending in ".QES" is not listed.
        if (entry.path().extension() == ".qes" && entry.is_regular_file(ec)) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Sorting before cutting makes the kept names independent of the directory's order.
    std::sort(names.begin(), names.end());
    if (names.size() > 257) {
        names.resize(257);
    }
    return names;
}

} // namespace qel
