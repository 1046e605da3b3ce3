#pragma once
// Java proxies cross to scripts through their shared holder.
#include "host/java/JavaObject.h"
#include "lua/Class.h"

namespace Lua {

template <>
struct IsSharedType<Orrin::JavaObject> : std::true_type {};
template <>
struct IsSharedType<Orrin::JavaClass> : std::true_type {};

}  // namespace Lua
