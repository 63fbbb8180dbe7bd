/*
 * Writes and reads one drawing as a single block, working on a spare drawing in both directions so
 * that the caller's one changes only after success. Saving serializes a copy and swaps the file in
 * as one step; opening fills a fresh drawing and then moves it over the caller's.
 */
#include "drawing/drawing_file.h"

#include "platform/atomic_file.h"
#include "platform/binary_io.h"
#include "platform/vb.h"

#include <exception>

namespace qel::drawing {

DrawingFileResult SaveDrawingFile(const std::filesystem::path &path, QELArchFile &d) {
    plat::BinaryWriter w;
    QELArchFile copy = d; // the write marks the drawing locked only once it is on disk
    copy.Save(w);
    const plat::WriteResult written = plat::replaceFileAtomically(path, w.bytes());
    DrawingFileResult result;
    if (!written) {
        result.error = path.string() + ": the drawing could not be saved: " + written.error;
        return result;
    }
    d.LockMall = copy.LockMall;
    result.ok = true;
    return result;
}

DrawingFileResult OpenDrawingFile(const std::filesystem::path &path, QELArchFile &d) {
    DrawingFileResult result;
    QELArchFile fresh;
    try {
        plat::BinaryReader in = plat::BinaryReader::fromFile(path);
        if (fresh.Load(in) != 0) {
            result.error = path.string() + " is not a drawing of this program (" +
                           (fresh.Notices.empty() ? std::string() : fresh.Notices.front()) + ")";
            return result;
        }
    } catch (const std::exception &e) {
        result.error = e.what();
        return result;
    }
    // Copied out before the move below, after which fresh can no longer be relied on to hold its
    // notices.
    result.notices = fresh.Notices;
    d = std::move(fresh);
    result.ok = true;
    return result;
}

} // namespace qel::drawing
