/*
 * Applies each change to all thirteen parallel arrays, because one index means the same particle
 * in each; a new array must join all three lists.
 */
#include "host/particles/ParticleBuffer.h"

namespace Orrin {

namespace {

template <class... Arrays>
void ForEach(auto&& call, Arrays&... arrays) {
    (call(arrays), ...);
}

}  // namespace

void ParticleBuffer::Clear() {
    ForEach([](auto& a) { a.clear(); }, px, py, pz, vx, vy, vz, age, lifetime, size, rotation,
            gravity, color, seed);
}

void ParticleBuffer::Remove(std::size_t index) {
    ForEach(
        [index](auto& a) {
            // Needs an index below the count. A walk that removes must look at this index again.
            a[index] = a.back();
            a.pop_back();
        },
        px, py, pz, vx, vy, vz, age, lifetime, size, rotation, gravity, color, seed);
}

void ParticleBuffer::Reserve(std::size_t capacity) {
    ForEach([capacity](auto& a) { a.reserve(capacity); }, px, py, pz, vx, vy, vz, age, lifetime,
            size, rotation, gravity, color, seed);
}

}  // namespace Orrin
