#pragma once
// The favourite measure lists of the analysis window: a name and a file text each. The file text is the
// code of a built-in package ("¤" and a code), the path of a package file (*.tot), or nothing to load ("",
// "*"). The window edits its own table and hands it to the settings only on OK.
#include <array>
#include <string>

namespace qel {

class ProgramSettings;

// As many as the settings keep, so that no favourite of the settings is dropped.
inline constexpr int kMostFavourites = 256;

struct FavouriteTable {
    std::array<std::string, kMostFavourites> names{}, files{};
    int count = 0;
    // Places at and above count keep what they held: a favourite added there starts with the file text
    // its place last had.
};

enum class FavouriteKind { Nothing, Package, File };
FavouriteKind KindOfFavourite(const std::string &file);
// The place (0..6) of the standard package with that code, compared character for character; -1 for any
// other text.
int StandardPackageOf(const std::string &file);

// The table the settings hold; a count outside 0..kMostFavourites is held to it.
FavouriteTable FavouritesOf(ProgramSettings &settings);
void StoreFavourites(const FavouriteTable &table, ProgramSettings &settings);

// "Ny favorit" at place count; false when the table is full.
bool AddFavourite(FavouriteTable &table);
// The favourites after place i move one place up. False, changing nothing, for a place outside the table
// or when it is the last favourite: the list keeps at least one.
bool RemoveFavourite(FavouriteTable &table, int i);
// The seven standard favourites at places 0..6; places above keep their texts.
void ResetFavourites(FavouriteTable &table);

} // namespace qel
