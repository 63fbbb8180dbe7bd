// One libFuzzer target: the reader named by QEL_FUZZ_READER.
#include "readers.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    qelfuzz::prepareProcess();
    // An unknown name stops the process here, before any input runs, so the pointer that each
    // input follows is never null.
    if (!qelfuzz::findReader(QEL_FUZZ_READER)) {
        std::fprintf(stderr, "no reader named %s\n", QEL_FUZZ_READER);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Looked up on the first input only; the static keeps it for the rest.
    static const qelfuzz::Reader *reader = qelfuzz::findReader(QEL_FUZZ_READER);
    reader->read({reinterpret_cast<const char *>(data), size});
    return 0;
}
