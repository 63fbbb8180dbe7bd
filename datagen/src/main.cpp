// qel_climgen: writes the synthetic climate set under a data root, and checks a data root against a manifest.
//
//   qel_climgen --inputs <datagen/inputs> --out <data root> [--manifest <file>]
//   qel_climgen --out <data root> --verify <manifest>
#include "generate.h"

#include "platform/atomic_file.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Returns 2 for a wrong command line, so that a script can tell it from 1, which means a failed
// run or a data root that differs.
int usage() {
    std::fprintf(stderr, "usage: qel_climgen --inputs <folder> --out <data root> [--manifest <file>]\n"
                         "       qel_climgen --out <data root> --verify <manifest>\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    std::string inputs, out, manifest, verify;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Every option takes a value, so an argument in last place can only be incomplete or
        // unknown. The test also guards the argv[++i] reads below.
        if (i + 1 >= argc)
            return usage();
        if (a == "--inputs")
            inputs = argv[++i];
        else if (a == "--out")
            out = argv[++i];
        else if (a == "--manifest")
            manifest = argv[++i];
        else if (a == "--verify")
            verify = argv[++i];
        else
            return usage();
    }
    // Exactly one of --inputs and --verify must be given; the equality holds when both or neither
    // are, and then the usage is shown.
    if (out.empty() || (inputs.empty() == verify.empty()))
        return usage();
    try {
        if (!verify.empty()) {
            std::ifstream f(verify, std::ios::binary);
            if (!f) {
                std::fprintf(stderr, "qel_climgen: cannot read %s\n", verify.c_str());
                return 1;
            }
            std::ostringstream text;
            text << f.rdbuf();
            const auto problems = climgen::verifyAgainstManifest(out, text.str());
            // All differences are printed, not just the first, and a single one makes the exit
            // code 1.
            for (const std::string &p : problems)
                std::fprintf(stderr, "qel_climgen: %s\n", p.c_str());
            return problems.empty() ? 0 : 1;
        }
        const auto start = std::chrono::steady_clock::now();
        const climgen::GenerationSummary summary = climgen::generateClimateSet(inputs, out);
        // Written after the set itself, so a failed generation leaves an earlier manifest
        // untouched.
        if (!manifest.empty()) {
            plat::WriteResult r = plat::replaceFileAtomically(manifest, climgen::manifestText(summary.files));
            if (!r)
                throw std::runtime_error(r.error);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const std::string &n : summary.notes)
            std::printf("qel_climgen: %s\n", n.c_str());
        std::printf("qel_climgen: %zu synthetic climate files written under %s in %.1f s\n",
                    summary.files.size(), out.c_str(), seconds);
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "qel_climgen: %s\n", e.what());
        return 1;
    }
}
