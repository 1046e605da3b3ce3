#pragma once
// How scripts hold the view system's values: styles by value, contexts through a shared holder.
#include "lua/Class.h"
#include "ui/views/UIContext.h"
#include "ui/views/UIStyle.h"

namespace Lua {
template <>
struct IsValueType<Dorva::UIStyle> : std::true_type {};
template <>
struct Convert<Dorva::UIStyle> : ValueForm<Dorva::UIStyle> {};
template <>
struct IsSharedType<Dorva::UIContext> : std::true_type {};
}  // namespace Lua
