#pragma once
// One binding for every list of plain elements: the list handle scripts make and receive,
// with zero-based indices and the callbacks its tests, actions and comparisons take.
#include "base/Callback.h"
#include "base/List.h"
#include "base/Value.h"
#include "lua/Class.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Dorva {

template <class E>
struct ListPredicate : Orrin::Callback<ListPredicate<E>, bool(E)> {
    using Orrin::Callback<ListPredicate<E>, bool(E)>::Callback;
};
template <class E>
struct ListAction : Orrin::Callback<ListAction<E>, void(E)> {
    using Orrin::Callback<ListAction<E>, void(E)>::Callback;
};
template <class E>
struct ListComparison : Orrin::Callback<ListComparison<E>, int(E, E)> {
    using Orrin::Callback<ListComparison<E>, int(E, E)>::Callback;
};

/// The elements of a script table (1 to n) or of another list handle, as a constructor and
/// `AddRange` take them.
template <class E>
struct Elements {
    std::vector<E> items;
};

}  // namespace Dorva

namespace Lua {

template <class E>
struct IsSharedType<Orrin::List<E>> : std::true_type {};

template <class E>
struct Convert<Dorva::Elements<E>> {
    static Dorva::Elements<E> Check(lua_State* L, int i) {
        Dorva::Elements<E> elements;
        if (BoxClass(L, i)) {
            elements.items = Convert<std::shared_ptr<Orrin::List<E>>>::Check(L, i)->items();
            return elements;
        }
        luaL_checktype(L, i, LUA_TTABLE);
        lua_Integer n = luaL_len(L, i);
        for (lua_Integer k = 1; k <= n; ++k) {
            lua_geti(L, i, k);
            elements.items.push_back(Convert<E>::Check(L, -1));
            lua_pop(L, 1);
        }
        return elements;
    }
    static bool Matches(lua_State* L, int i) {
        return lua_istable(L, i) || Convert<std::shared_ptr<Orrin::List<E>>>::Matches(L, i);
    }
};

}  // namespace Lua

namespace Dorva {

namespace ListDetail {

template <class E>
using Handle = std::shared_ptr<Orrin::List<E>>;

template <class E>
int Pairs(lua_State* L);

/// pairs(list): index from 0 and element, reading the list live at each step.
template <class E>
int Next(lua_State* L) {
    auto list = Lua::Convert<Handle<E>>::Check(L, 1);
    lua_Integer index = lua_isnil(L, 2) ? 0 : luaL_checkinteger(L, 2) + 1;
    if (list == nullptr || index < 0 || index >= list->Count()) {
        return 0;
    }
    lua_pushinteger(L, index);
    Lua::Convert<E>::Push(L, list->At(static_cast<int>(index)));
    return 2;
}
template <class E>
int Pairs(lua_State* L) {
    lua_pushcfunction(L, &Next<E>);
    lua_pushvalue(L, 1);
    lua_pushnil(L);
    return 3;
}
template <class E>
int Length(lua_State* L) {
    auto list = Lua::Convert<Handle<E>>::Check(L, 1);
    lua_pushinteger(L, list ? list->Count() : 0);
    return 1;
}

/// The first (or last) element that passes. Finding no text gives nil, as absent text is;
/// finding no number gives 0.
template <class E>
std::conditional_t<std::is_same_v<E, std::string>, std::optional<E>, E> FindOne(
    const Orrin::List<E>& list, const ListPredicate<E>& test, bool last) {
    int count = list.Count();
    for (int k = 0; k < count; ++k) {
        int i = last ? count - 1 - k : k;
        if (i >= list.Count()) {
            continue;  // the test shortened the list
        }
        E item = list.At(i);
        if (test(item)) {
            return item;
        }
    }
    return {};
}

/// A snapshot that scripts can read but that does not write back into the list.
template <class E>
Orrin::Value Snapshot(const Orrin::List<E>& list) {
    auto copy = std::make_shared<Orrin::ValueList>();
    for (const E& item : list.items()) {
        copy->Add(Orrin::Value(item));
    }
    return Orrin::Value(std::move(copy));
}

}  // namespace ListDetail

/// Registers the list of E under `scriptName`.
template <class E>
void BindList(lua_State* state, const char* scriptName) {
    using List = Orrin::List<E>;
    using Test = ListPredicate<E>;
    using Step = ListAction<E>;
    using Compare = ListComparison<E>;
    Lua::Class<List>(state, scriptName)
        .Method(
            "Add", +[](List& l, E item) { l.Add(std::move(item)); })
        .Method(
            "AddRange", +[](List& l, Elements<E> items) { l.AddRange(items.items); })
        .Method(
            "AsReadOnly", +[](List& l) { return ListDetail::Snapshot(l); })
        .Method(
            "BinarySearch", +[](List& l, E item) { return l.BinarySearch(item); })
        .Method("Clear", &List::Clear)
        .Method(
            "Contains", +[](List& l, E item) { return l.Contains(item); })
        .Method(
            "Exists", +[](List& l, Test test) { return l.Exists(test); })
        .Method(
            "Find", +[](List& l, Test test) { return ListDetail::FindOne(l, test, false); })
        .Method(
            "FindAll", +[](List& l, Test test) { return std::make_shared<List>(l.FindAll(test)); })
        .Method(
            "FindIndex", +[](List& l, Test test) { return l.FindIndex(test); })
        .Method(
            "FindIndex", +[](List& l, int start, Test test) { return l.FindIndex(start, test); })
        .Method(
            "FindIndex", +[](List& l, int start, int count,
                             Test test) { return l.FindIndex(start, count, test); })
        .Method(
            "FindLast", +[](List& l, Test test) { return ListDetail::FindOne(l, test, true); })
        .Method(
            "FindLastIndex", +[](List& l, Test test) { return l.FindLastIndex(test); })
        .Method(
            "ForEach", +[](List& l, Step step) { l.ForEach(step); })
        .Method(
            "GetRange", +[](List& l, int index,
                            int count) { return std::make_shared<List>(l.GetRange(index, count)); })
        .Method(
            "IndexOf", +[](List& l, E item) { return l.IndexOf(item); })
        .Method(
            "IndexOf", +[](List& l, E item, int index) { return l.IndexOf(item, index); })
        .Method(
            "IndexOf",
            +[](List& l, E item, int index, int count) { return l.IndexOf(item, index, count); })
        .Method(
            "Insert", +[](List& l, int index, E item) { l.Insert(index, std::move(item)); })
        .Method(
            "InsertRange",
            +[](List& l, int index, Elements<E> items) { l.InsertRange(index, items.items); })
        .Method(
            "LastIndexOf", +[](List& l, E item) { return l.LastIndexOf(item); })
        .Method(
            "Remove", +[](List& l, E item) { return l.Remove(item); })
        .Method(
            "RemoveAll", +[](List& l, Test test) { return l.RemoveAll(test); })
        .Method(
            "RemoveAt", +[](List& l, int index) { l.RemoveAt(index); })
        .Method(
            "RemoveRange", +[](List& l, int index, int count) { l.RemoveRange(index, count); })
        .Method(
            "Reverse", +[](List& l) { l.Reverse(); })
        .Method(
            "Reverse", +[](List& l, int index, int count) { l.Reverse(index, count); })
        .Method(
            "Sort", +[](List& l) { l.Sort(); })
        .Method(
            "Sort",
            +[](List& l, Compare compare) {
                l.Sort([&](const E& a, const E& b) { return compare(a, b); });
            })
        .Method(
            "ToArray", +[](List& l) { return ListDetail::Snapshot(l); })
        .Method("TrimExcess", &List::TrimExcess)
        .Method(
            "TrueForAll", +[](List& l, Test test) { return l.TrueForAll(test); })
        .Method(
            "getItem", +[](List& l, int index) { return l.At(index); })
        .Method(
            "setItem", +[](List& l, int index, E item) { l.Set(index, std::move(item)); })
        .Property("Capacity", &List::capacity, &List::setCapacity)
        .Property("Count", &List::Count)
        .Raw("__pairs", &ListDetail::Pairs<E>)
        .Raw("__len", &ListDetail::Length<E>)
        .Constructor(+[]() { return std::make_shared<List>(); })
        .Constructor(
            +[](int capacity) { return std::make_shared<List>(List::WithCapacity(capacity)); })
        .Constructor(
            +[](Elements<E> items) { return std::make_shared<List>(std::move(items.items)); });
}

}  // namespace Dorva
