#pragma once
// The binding pass: runs the registration functions of the binding registries, in the order
// of their numbers, and reports progress. With a progress callback it gives up the frame at
// each reported multiple of 5, so that start-up frames stay short; without one, it runs at once.
#include "base/Callback.h"
#include "host/object/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct lua_State;

namespace Lua {

using Registration = void (*)(lua_State* state);

/// A binding registry: a number and the list of registration functions it gives.
struct Registry {
    std::string name;
    int number;
    std::vector<Registration> (*GetBindList)();
};

/// The pass as a routine: its first step runs inside the call that starts it. A failing
/// registration function stops the pass there: no progress 100 and no completion.
std::unique_ptr<Orrin::RoutineBody> BindingPass(lua_State* state, std::vector<Registry> registries,
                                                std::function<void(int)> progress,
                                                std::function<void()> complete);

/// The progress after the entry at `index` of `count`, as the pass computes it.
int PassProgress(int index, int count);

}  // namespace Lua
