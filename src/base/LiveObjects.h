#pragma once
// How many objects with checked handles the process holds, and how many life blocks (one for
// each object, and one for each dead object that handles still name): the figures a long run
// watches to show that nothing piles up. Counted across every host of the process.
#include <cstddef>

namespace Orrin::LiveObjects {

std::size_t objects();
std::size_t blocks();

}  // namespace Orrin::LiveObjects
