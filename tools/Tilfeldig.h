#pragma once

#include <cstdint>
#include <vector>

namespace lumo {

// A small seeded generator (splitmix64) whose sequence is the same on every platform and
// standard library, so a seed always gives the same school.
class Tilfeldig {
public:
    explicit Tilfeldig(uint64_t fro) : tilstand_(fro) {}

    uint64_t Neste() {
        uint64_t z = (tilstand_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A whole number from fra to til, both included.
    int Mellom(int fra, int til) {
        return fra + static_cast<int>(Neste() % static_cast<uint64_t>(til - fra + 1));
    }

    // True in about `prosent` of a hundred calls.
    bool Sjanse(int prosent) { return Mellom(0, 99) < prosent; }

    template <typename T> const T& Velg(const std::vector<T>& fra) {
        return fra[static_cast<size_t>(Mellom(0, static_cast<int>(fra.size()) - 1))];
    }

private:
    uint64_t tilstand_;
};

} // namespace lumo
