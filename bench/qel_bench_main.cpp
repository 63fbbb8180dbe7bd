// qel-bench: calculates a project file or a default project and lists its results (see project_runner.h).
#include "platform/folders.h"
#include "project_runner.h"

#include <iostream>

int main(int argc, char **argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return qelbench::runProject(args, plat::folders::dataFolder(), std::cout, std::cerr);
}
