/*
 * Picks column and headings for the authority text window from a menu item, and cuts a table
 * column down to its used rows.
 */
#include "startup/text_window_model.h"

#include "settings/program_settings.h"
#include "settings/settings_globals.h"

namespace qel {

TextWindowOpening textWindowOpening(int item) {
    const Language &lang = popt().Language();
    // An item outside 0 to 2, not just -1, gives column 1 with an empty second heading.
    if (item < 0 || item > 2)
        return {1, lang.Strings(186), {}};
    const int headings[] = {193, 195, 196};
    return {item + 1, lang.Strings(headings[item]), lang.Strings(194)};
}

std::vector<std::string> authorityTextRows(const AuthorityLibraryTable &table, int column) {
    std::vector<std::string> rows;
    if (column < 1 || column > 3)
        return rows;
    for (int row = 0; row <= 100; ++row) {
        const std::string &text = table[column][row];
        // The end mark is not returned, so a column that starts with it gives no rows.
        if (text == "§")
            break;
        rows.push_back(text);
    }
    return rows;
}

} // namespace qel
