// Writes the seeds of today's files into the corpus folder given: qel-fuzz-seeds fuzz/corpus
#include "readers.h"

#include <exception>
#include <iostream>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: qel-fuzz-seeds CORPUS-FOLDER\n";
        return 2;
    }
    try {
        qelfuzz::prepareProcess();
        qelfuzz::writeSeeds(argv[1]);
    } catch (const std::exception &e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
