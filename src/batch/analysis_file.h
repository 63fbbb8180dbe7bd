#pragma once
// The analysis file (*.tot): the analysis record alone in a file, and the list operations on whole
// measures and whole analyses.
#include <cstdint>
#include <filesystem>
#include <string>

namespace qel {

class Services;
class TotalAnalysClass;

// The format number this program writes with; below 201400 the record holds the sub-type table.
constexpr std::int32_t kAnalysisWriteFormat = 201206;

// The record as bytes, with the sub-type table when fileVersion is below 201400.
std::string analysisRecordBytes(const TotalAnalysClass &a, std::int32_t fileVersion = kAnalysisWriteFormat);

// Reads a record: with the sub-type table first and, when that does not read, without it, then to the file's
// end. a is changed only when one of the two reads went through; otherwise false and the reason, naming
// the file, in the language of services (English without them).
bool readAnalysisRecord(const std::string &bytes, const std::string &fileName, TotalAnalysClass &a,
                        std::string &error, const Services *services = nullptr);

// A file of zero bytes only (what a file whose contents never reached the disk holds) is damaged.
bool loadAnalysisFile(const std::filesystem::path &file, TotalAnalysClass &a, std::string &error,
                      const Services *services = nullptr);
// Replaces the file with the record (a temporary file renamed over it); otherwise false and why, naming
// the file, in the language of services (English without them).
bool saveAnalysisFile(const std::filesystem::path &file, const TotalAnalysClass &a, std::string &error,
                      const Services *services = nullptr);

// Removes measure i (1..AntalÅtgärder); any other i changes nothing.
void Deldata(TotalAnalysClass &a, int i);
// Inserts a copy of measure i after it (1..AntalÅtgärder, while the table has room).
void Clone(TotalAnalysClass &a, int i);
// Makes a a copy of source: measures (at most 254, as a record holds them), set-up, case results and
// the working-file memory; ValKod, the step widths, the kept copies and the fixed-place tables stay a's.
void CopyOf(TotalAnalysClass &a, const TotalAnalysClass &source, int roomTypes = 255);

} // namespace qel
