#pragma once
// Script threads as resumable routines: a script function runs as a thread of the main state
// and waits on the host's waits by yielding them.
//
//     yield()                            -- the next frame
//     yield(0.5)                         -- half a second of scaled time
//     yield(Orrin.WaitForEndOfFrame())   -- also WaitForSeconds, WaitForSecondsRealtime,
//                                        -- WaitForFixedUpdate, an asynchronous operation,
//                                        -- a started routine (until its end)
#include "host/object/Routine.h"

#include <memory>

struct lua_State;

namespace Lua {

/// A routine body running the function at `index` with the `arguments` values above it.
/// Throws when the value is not a function.
std::unique_ptr<Orrin::RoutineBody> ScriptRoutine(lua_State* state, int index, int arguments = 0);

/// Binds the wait forms (`Orrin.WaitForSeconds` and so on) and the routine value.
void BindWaits(lua_State* state);

}  // namespace Lua
