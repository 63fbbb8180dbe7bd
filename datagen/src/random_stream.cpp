/*
 * Turns a seed and a label into a repeatable sequence of 64-bit numbers and derives uniform and
 * normal doubles from it. The label's hash is mixed into the seed, so streams of one site differ
 * by name. uniform() and normal() both draw through next(), so the order of calls on a stream
 * decides what each one gets.
 */
#include "random_stream.h"

#include "det_math.h"

#include <cmath>

namespace climgen {

std::uint64_t fnv1a64(std::string_view text) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

namespace {

std::uint64_t splitMix64(std::uint64_t &state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

RandomStream::RandomStream(std::uint64_t seed, std::string_view stream) {
    std::uint64_t state = seed ^ fnv1a64(stream);
    for (auto &s : s_)
        s = splitMix64(state);
}

std::uint64_t RandomStream::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double RandomStream::uniform() {
    // The added half makes the smallest result 2^-54 instead of 0, which keeps the logarithm in
    // normal() finite.
    return (static_cast<double>(next() >> 11) + 0.5) * 0x1.0p-53;
}

double RandomStream::normal() {
    // Two uniforms give two normals; the sine one waits here, so every second call leaves the
    // generator's state alone.
    if (hasSpare_) {
        hasSpare_ = false;
        return spare_;
    }
    const double u1 = uniform();
    const double u2 = uniform();
    const double r = std::sqrt(-2.0 * dm::log(u1));
    double s, c;
    dm::sincos(2.0 * dm::pi * u2, s, c);
    spare_ = r * s;
    hasSpare_ = true;
    return r * c;
}

} // namespace climgen
