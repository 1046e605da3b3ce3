#pragma once
// The live particles of one system, an array per quantity, so that a step walks memory in
// order. Removing a particle moves the last one into its place.
#include "base/math/Color.h"

#include <cstdint>
#include <vector>

namespace Orrin {

struct ParticleBuffer {
    // Position and velocity, in the system's simulation space.
    std::vector<float> px, py, pz, vx, vy, vz;
    std::vector<float> age;       // seconds lived
    std::vector<float> lifetime;  // seconds it lives in all, above 0
    std::vector<float> size;      // start size
    std::vector<float> rotation;  // degrees
    std::vector<float> gravity;   // its gravity modifier
    std::vector<Color> color;     // start colour
    std::vector<std::uint32_t> seed;

    std::size_t count() const { return age.size(); }
    void Clear();
    void Remove(std::size_t index);
    void Reserve(std::size_t capacity);

    /// A number from 0 to 1 fixed for a particle and a use of it (`salt`), for picks between
    /// two ends that last its whole life.
    static float Pick(std::uint32_t seed, std::uint32_t salt) {
        std::uint32_t x = seed ^ (salt * 0x9E3779B9u);
        x ^= x >> 16;
        x *= 0x7FEB352Du;
        x ^= x >> 15;
        x *= 0x846CA68Bu;
        x ^= x >> 16;
        return static_cast<float>(x >> 8) * (1.0f / 16777215.0f);
    }
};

}  // namespace Orrin
