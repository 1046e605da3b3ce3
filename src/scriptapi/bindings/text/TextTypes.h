#pragma once
// How the text library's records cross to scripts: link and layout records by value. Every
// unit that passes one of them to a script includes this header, so that a link record has one
// script shape everywhere (`Orrin.Text.LinkInfo`, registered before any class that hands one on).
#include "host/text/LinkMarkup.h"
#include "host/ui/TextInfo.h"
#include "lua/Class.h"

namespace Lua {

template <>
struct IsValueType<Orrin::LinkInfo> : std::true_type {};
template <>
struct Convert<Orrin::LinkInfo> : ValueForm<Orrin::LinkInfo> {};
template <>
struct IsValueType<Orrin::TextCharacterInfo> : std::true_type {};
template <>
struct Convert<Orrin::TextCharacterInfo> : ValueForm<Orrin::TextCharacterInfo> {};
template <>
struct IsValueType<Orrin::TextLineInfo> : std::true_type {};
template <>
struct Convert<Orrin::TextLineInfo> : ValueForm<Orrin::TextLineInfo> {};
template <>
struct IsValueType<Orrin::TextInfo> : std::true_type {};
template <>
struct Convert<Orrin::TextInfo> : ValueForm<Orrin::TextInfo> {};

}  // namespace Lua
