#pragma once
// One binding for every dictionary of plain keys and values: a live handle with `getItem`,
// `setItem`, the usual changes and `pairs` in the order entries were added.
#include "base/Dictionary.h"
#include "base/Value.h"
#include "lua/Class.h"

#include <fmt/format.h>

#include <memory>

namespace Lua {
template <class K, class V>
struct IsSharedType<Orrin::Dictionary<K, V>> : std::true_type {};
}  // namespace Lua

namespace Dorva {

namespace DictionaryDetail {

template <class K, class V>
using Handle = std::shared_ptr<Orrin::Dictionary<K, V>>;

/// The control value of the walk is the entry's position, kept in the closure.
template <class K, class V>
int Next(lua_State* L) {
    auto map = Lua::Convert<Handle<K, V>>::Check(L, 1);
    lua_Integer at = lua_tointeger(L, lua_upvalueindex(1));
    if (map == nullptr || at < 0 || at >= map->Count()) {
        return 0;
    }
    const auto& entry = map->entries()[static_cast<std::size_t>(at)];
    lua_pushinteger(L, at + 1);
    lua_replace(L, lua_upvalueindex(1));
    Lua::Convert<K>::Push(L, entry.first);
    Lua::Convert<V>::Push(L, entry.second);
    return 2;
}
template <class K, class V>
int Pairs(lua_State* L) {
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, &Next<K, V>, 1);
    lua_pushvalue(L, 1);
    lua_pushnil(L);
    return 3;
}
template <class K, class V>
int Length(lua_State* L) {
    auto map = Lua::Convert<Handle<K, V>>::Check(L, 1);
    lua_pushinteger(L, map ? map->Count() : 0);
    return 1;
}

template <class T>
Orrin::Value Snapshot(const std::vector<T>& items) {
    auto copy = std::make_shared<Orrin::ValueList>();
    for (const T& item : items) {
        copy->Add(Orrin::Value(item));
    }
    return Orrin::Value(std::move(copy));
}

template <class K>
std::string KeyText(const K& key) {
    return fmt::format("{}", key);
}
template <>
inline std::string KeyText<Orrin::Value>(const Orrin::Value& key) {
    return key.Describe();
}

}  // namespace DictionaryDetail

/// Registers the dictionary from K to V under `scriptName`.
template <class K, class V>
void BindDictionary(lua_State* state, const char* scriptName) {
    using Map = Orrin::Dictionary<K, V>;
    Lua::Class<Map>(state, scriptName)
        .Method(
            "Add", +[](Map& m, K key, V value) { m.Add(std::move(key), std::move(value)); })
        .Method("Clear", &Map::Clear)
        .Method(
            "ContainsKey", +[](Map& m, K key) { return m.ContainsKey(key); })
        .Method(
            "ContainsValue", +[](Map& m, V value) { return m.ContainsValue(value); })
        .Method(
            "Remove", +[](Map& m, K key) { return m.Remove(key); })
        .Method(
            "TryGetValue",
            +[](Map& m, K key, Lua::Out<V>& value) {
                const V* found = m.Find(key);
                if (found) {
                    value.value = *found;
                }
                return found != nullptr;
            })
        .Method(
            "getItem",
            +[](Map& m, K key) {
                const V* found = m.Find(key);
                if (found == nullptr) {
                    Orrin::Throw(
                        Orrin::ErrorKind::Argument,
                        fmt::format("the key {} is not present", DictionaryDetail::KeyText(key)));
                }
                return *found;
            })
        .Method(
            "setItem", +[](Map& m, K key, V value) { m.Set(std::move(key), std::move(value)); })
        .Property("Count", &Map::Count)
        .Property(
            "Keys", +[](Map& m) { return DictionaryDetail::Snapshot(m.Keys()); })
        .Property(
            "Values", +[](Map& m) { return DictionaryDetail::Snapshot(m.Values()); })
        .Raw("__pairs", &DictionaryDetail::Pairs<K, V>)
        .Raw("__len", &DictionaryDetail::Length<K, V>)
        .Constructor(+[]() { return std::make_shared<Map>(); });
}

}  // namespace Dorva
