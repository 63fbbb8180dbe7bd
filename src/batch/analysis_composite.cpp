/*
 * Loads a batch layout through a temporary project and accepts it only when it describes a usable
 * composed building. The file is checked, read whole into memory and parsed, and its zone counts
 * and file table are copied into a local layout. The counts are tested first, because the search
 * for zones without a file indexes the table by them. Each refusal returns early with a Swedish
 * message, and the caller's layout is assigned as the very last step.
 */
#include "batch/analysis_composite.h"

#include "common/key_value_lines.h"
#include "platform/text_file.h"
#include "project/batch_layout_file.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qel {

namespace {
// A layout file is a few hundred short lines.
constexpr std::uintmax_t kMostLayoutBytes = 1 << 20;
} // namespace

bool readCompositeLayout(const std::string &path, CompositeLayout &out, std::string &error, Prompt &prompt) {
    const std::string named = " (" + path + ")";
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        error = "Du måste mata in en korrekt sammansättningsfil som ska analyseras!";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Tested before the read, so that an oversized file is refused without being loaded into
    // memory.
    if (ec || size > kMostLayoutBytes) {
        error = "Sammansättningsfilen kan inte läsas" + named;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        error = "Sammansättningsfilen kan inte läsas" + named;
        return false;
    }
    // Both counts start at 0, so a file that sets neither is refused by the zone test below.
    auto scratch = std::make_unique<Project>();
    scratch->Qe_ZonAntalTime = 0;
    scratch->Qe_ZonAntalArea = 0;
    try {
        KeyValueFile file = KeyValueFile::forReading(plat::LineReader::fromBytes(std::move(bytes), path));
        file.setPrompt(prompt);
        ReadWriteBatchFileKeys(file, kRead, *scratch);
    } catch (const std::exception &e) {
        error = "Sammansättningsfilen kan inte läsas" + named + ": " + e.what();
        return false;
    }
    CompositeLayout read;
    read.Qe_ZonAntalTime = scratch->Qe_ZonAntalTime;
    read.Qe_ZonAntalArea = scratch->Qe_ZonAntalArea;
    read.Qe_BatchFiler = scratch->Qe_BatchFiler;
    const float area = read.Qe_ZonAntalArea;
    // The area range is a negated condition so that NaN fails it too. 2.5 lies within 1 to 10 but
    // is refused because it differs from its rounded value.
    if (read.Qe_ZonAntalTime < 1 || read.Qe_ZonAntalTime > 7 || !(area >= 1 && area <= 10) ||
        area != std::round(area)) {
        error = "Sammansättningsfilen har inga giltiga zoner" + named;
        return false;
    }
    const BatchLayout b = read.layout();
    for (int t = 1; t <= b.Qe_ZonAntalTime; ++t)
        for (int a = 1; a <= b.areaZones(); ++a)
            if (b.Qe_BatchFiler(t, a).Filname.empty()) {
                error = "Ingen fil för Tid=" + std::to_string(t) + " Area=" + std::to_string(a) + named;
                return false;
            }
    std::string check = checkAreaZones(b);
    if (check.empty() && timeSumWrong(b))
        check = "Tidszonerna summerar inte till 100 %";
    if (!check.empty()) {
        error = check + named;
        return false;
    }
    out = std::move(read);
    return true;
}

} // namespace qel
