/*
 * Keeps the clippers in the order they registered and runs them from a copy of that list, checking
 * each against the live list just before its turn.
 */
#include "host/ui/ClipperRegistry.h"

#include "base/Services.h"
#include "host/object/World.h"

#include <algorithm>

namespace Orrin {

namespace {

struct ClipperState {
    std::vector<IClipper*> clippers;
    std::vector<IClipper*> walking;  // a snapshot, so that the list may change under a clip
};

}  // namespace

void ClipperRegistry::Register(IClipper& clipper) {
    auto& list = Services::Get<ClipperState>().clippers;
    if (std::find(list.begin(), list.end(), &clipper) == list.end()) {
        list.push_back(&clipper);
    }
}

void ClipperRegistry::Unregister(IClipper& clipper) {
    std::erase(Services::Get<ClipperState>().clippers, &clipper);
}

const std::vector<IClipper*>& ClipperRegistry::clippers() {
    return Services::Get<ClipperState>().clippers;
}

void ClipperRegistry::Cull() {
    ClipperState& state = Services::Get<ClipperState>();
    std::vector<IClipper*> walking;
    // Takes the spare storage out of the state, so a Cull called from inside a clipper fills a
    // vector of its own and not the one being walked. A clipper registered during the walk is not
    // in the copy and first clips at the next Cull.
    walking.swap(state.walking);
    walking.assign(state.clippers.begin(), state.clippers.end());
    for (IClipper* clipper : walking) {
        // One unregistered by an earlier clipper's work is passed over.
        if (std::find(state.clippers.begin(), state.clippers.end(), clipper) !=
            state.clippers.end()) {
            World::Current().Guard(nullptr, [&] { clipper->PerformClipping(); });
        }
    }
    walking.clear();
    // Hands the emptied storage back, so the next call can reuse its capacity.
    state.walking.swap(walking);
}

}  // namespace Orrin
