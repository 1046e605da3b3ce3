#pragma once
// The framework classes that scripts hold through a shared holder.
#include "core/pools/Disposable.h"
#include "core/pools/GameObjectPool.h"
#include "core/scheduling/SchedulerProxy.h"
#include "lua/Class.h"

namespace Lua {

template <>
struct IsSharedType<Dorva::Scheduler::Proxy> : std::true_type {};
template <>
struct IsSharedType<Dorva::Disposable> : std::true_type {};
template <>
struct IsSharedType<Dorva::GameObjectPool> : std::true_type {};

}  // namespace Lua
