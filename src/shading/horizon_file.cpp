/*
 * Loads and saves a single horizon record. ReadHorizonFile checks the file and hands its bytes to
 * ReadHorizonRecord, which builds a new horizon, so a failed read leaves the caller's present one
 * untouched.
 */
#include "shading/horizon_file.h"

#include "platform/binary_io.h"
#include "platform/read_error.h"

#include <system_error>

namespace qel {

ShadingFactor ReadHorizonRecord(std::string bytes, const std::string &name, RejectedValues *rejected) {
    plat::BinaryReader in(std::move(bytes), name);
    ShadingFactor horizon;
    RejectedValues found; // named only when the whole record reads
    try {
        horizon.load(in, &found);
    } catch (const plat::ReadError &) {
        throw;
    } catch (const std::exception &e) {
        // A name field or number the record cannot hold: the file is no horizon.
        throw plat::ReadError("\"" + name + "\" is not a readable horizon: " + e.what());
    }
    // Appends to what the caller's list already holds, and only once the record has loaded.
    if (rejected != nullptr)
        rejected->insert(rejected->end(), found.begin(), found.end());
    return horizon;
}

ShadingFactor ReadHorizonFile(const std::filesystem::path &file, RejectedValues *rejected) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Refuses folders and missing files before anything is opened.
    if (ec || !std::filesystem::is_regular_file(status))
        throw plat::ReadError("\"" + file.string() + "\" is not a horizon file that can be read");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kHorizonFileMaxBytes)
        throw plat::ReadError("\"" + file.string() + "\" is too large to be a horizon file");
    std::string bytes = plat::readFileBytes(file);
    // Checked again because the file may have grown since its size was taken; the first check
    // avoids loading a huge file.
    if (bytes.size() > kHorizonFileMaxBytes)
        throw plat::ReadError("\"" + file.string() + "\" is too large to be a horizon file");
    return ReadHorizonRecord(std::move(bytes), file.string(), rejected);
}

plat::WriteResult WriteHorizonFile(const std::filesystem::path &file, const ShadingFactor &horizon) {
    plat::BinaryWriter out;
    horizon.Save(out);
    return out.saveTo(file);
}

} // namespace qel
