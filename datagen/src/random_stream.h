#pragma once
// Seeded random streams of our own: xoshiro256** seeded through SplitMix64, uniform numbers from its top
// 53 bits and normal numbers by Box-Muller with our own elementary functions. The standard library's
// distributions are left alone because their algorithms differ between implementations.
#include <cstdint>
#include <string_view>

namespace climgen {

// FNV-1a, 64 bits, of a text: turns labels into seeds.
std::uint64_t fnv1a64(std::string_view text);

class RandomStream {
public:
    // One stream of a site: its seed and the name of the stream ("anomaly", "clearness", "noise").
    RandomStream(std::uint64_t seed, std::string_view stream);

    std::uint64_t next();
    double uniform(); // in (0, 1), never 0 or 1
    double normal();  // mean 0, standard deviation 1

private:
    std::uint64_t s_[4];
    double spare_ = 0;
    bool hasSpare_ = false;
};

} // namespace climgen
