#pragma once
// Every number, whole number and text a project file holds, read out of a project document by its label
// (as the field catalogue names them), to compare two projects field by field. A list's entries are left
// out: their count is a field of its own.
#include <string>
#include <utility>
#include <vector>

namespace qel {
struct ProjectDocument;
}

namespace qeltest {

using StoredFields = std::vector<std::pair<std::string, std::string>>;

StoredFields storedFields(const qel::ProjectDocument &doc);
// Every one of those values set to one no project holds: a number 7.25 more, a whole number 1 or 2, a
// text with a letter more.
void changeEveryStoredField(qel::ProjectDocument &doc);
// The fields that differ, a line each ("label: a / b"); empty when none does. keep: which labels count.
std::string storedFieldDifferences(const StoredFields &a, const StoredFields &b,
                                   bool (*keep)(const std::string &label) = nullptr);

// What a read derives from the climate and the heat supply rather than takes from the file.
bool derivedOnRead(const std::string &label);
// What a file holds and a read takes back as it is: not derived, and of the room types the project uses
// (the file holds no others, so a read gives those the generic project's values).
bool heldAsRead(const std::string &label, int roomTypesInUse);

} // namespace qeltest
