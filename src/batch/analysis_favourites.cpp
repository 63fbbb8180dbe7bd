/*
 * Keeps the window's table of favourites and moves it to and from the program settings. Editing
 * touches the table alone, and storing is a separate step. The entries in use lie without gaps
 * from place 0 up to count, and the functions that add, remove and reset keep it that way.
 */
#include "batch/analysis_favourites.h"

#include "settings/program_settings.h"

#include <algorithm>

namespace qel {

namespace {
constexpr const char *kPackageMark = "\xC2\xA4"; // "¤" in UTF-8
}

FavouriteKind KindOfFavourite(const std::string &file) {
    if (file.empty() || file == "*")
        return FavouriteKind::Nothing;
    // Finds the mark only at the very start of the text; a mark further in leaves it a file path.
    if (file.rfind(kPackageMark, 0) == 0)
        return FavouriteKind::Package;
    return FavouriteKind::File;
}

int StandardPackageOf(const std::string &file) {
    for (int j = 0; j < ProgramSettings::TotalAnalys_StdFav_Ant(); ++j)
        if (file == ProgramSettings::TotalAnalys_StdFav_File(j))
            return j;
    return -1;
}

FavouriteTable FavouritesOf(ProgramSettings &settings) {
    FavouriteTable t;
    t.count = std::clamp<int>(settings.TotalAnalys_Fav_Ant, 0, kMostFavourites);
    // Copies the places above count as well, so texts left there come along into the table.
    for (int i = 0; i < kMostFavourites; ++i) {
        t.names[static_cast<std::size_t>(i)] = settings.TotalAnalys_Fav_Name(i);
        t.files[static_cast<std::size_t>(i)] = settings.TotalAnalys_Fav_File(i);
    }
    return t;
}

void StoreFavourites(const FavouriteTable &table, ProgramSettings &settings) {
    const int n = std::clamp(table.count, 0, kMostFavourites);
    settings.TotalAnalys_Fav_Ant = static_cast<std::int16_t>(n);
    // Only the places in use are written; the settings keep their old texts above them.
    for (int i = 0; i < n; ++i) {
        settings.TotalAnalys_Fav_Name(i) = table.names[static_cast<std::size_t>(i)];
        settings.TotalAnalys_Fav_File(i) = table.files[static_cast<std::size_t>(i)];
    }
}

bool AddFavourite(FavouriteTable &table) {
    if (table.count < 0 || table.count >= kMostFavourites)
        return false;
    table.names[static_cast<std::size_t>(table.count)] = "Ny favorit";
    ++table.count;
    return true;
}

bool RemoveFavourite(FavouriteTable &table, int i) {
    if (i < 0 || i >= table.count || table.count <= 1)
        return false;
    // The last place is not cleared. Removing place 0 from A, B leaves B at both places with count
    // 1, so a favourite added next starts with B's file text.
    for (int k = i; k + 1 < table.count; ++k) {
        table.names[static_cast<std::size_t>(k)] = table.names[static_cast<std::size_t>(k) + 1];
        table.files[static_cast<std::size_t>(k)] = table.files[static_cast<std::size_t>(k) + 1];
    }
    --table.count;
    return true;
}

void ResetFavourites(FavouriteTable &table) {
    table.count = ProgramSettings::TotalAnalys_StdFav_Ant();
    for (int j = 0; j < table.count; ++j) {
        table.names[static_cast<std::size_t>(j)] = ProgramSettings::TotalAnalys_StdFav_Name(j);
        table.files[static_cast<std::size_t>(j)] = ProgramSettings::TotalAnalys_StdFav_File(j);
    }
}

} // namespace qel
