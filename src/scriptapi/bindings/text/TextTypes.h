#pragma once
// How the text library's records cross to scripts: link records by value.
#include "host/text/LinkMarkup.h"
#include "lua/Class.h"

namespace Lua {

template <>
struct IsValueType<Orrin::LinkInfo> : std::true_type {};
template <>
struct Convert<Orrin::LinkInfo> : ValueForm<Orrin::LinkInfo> {};

}  // namespace Lua
