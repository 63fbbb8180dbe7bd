#pragma once
// Every reader of input from outside the program (files the user or another program may hand it), each
// behind one call taking the raw bytes. The fuzz targets feed them what libFuzzer makes; the mutation test
// of the ordinary suite feeds them damaged copies of the seed files.
//
// A call returns normally when the reader read the bytes or refused them the way it documents (an error
// result, a message, a documented exception); anything else escapes: a crash, a sanitizer report, or an
// exception the reader does not promise, which the caller treats as a fault.
#include <string>
#include <string_view>
#include <vector>

namespace qelfuzz {

struct Reader {
    const char *name; // also the name of its fuzz target and of its seed folder under fuzz/corpus
    void (*read)(std::string_view bytes);
    // Damaged copies the ordinary suite's mutation test reads besides the seeds; a reader whose every input
    // is a whole calculation takes only its seeds there.
    int suiteMutations = 300;
};

const std::vector<Reader> &readers();

// Why the last read refused its input, empty when it read it: the seeds of today's files must all read.
std::string &lastRefusal();
const Reader *findReader(std::string_view name);

// Writes seeds of today's files with the program's own writers into corpus/<reader>/today-*.*: the
// default projects, analyses and report definitions of several sizes, the shipped limits table.
void writeSeeds(const std::string &corpus);

// Gives the process its own HOME, XDG folders, TMPDIR and a scratch folder; call once before reading.
void prepareProcess();

} // namespace qelfuzz
