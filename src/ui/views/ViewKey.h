#pragma once
// What names a kind of view: a native view type, or the class table of a scripted view.
#include "lua/Stack.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace Dorva {

class UIView;

/// A native view type: its identity, its name for messages, and how to make one.
struct ViewType {
    std::type_index id;
    std::string name;
    std::function<std::shared_ptr<UIView>()> make;

    template <class T>
    static const ViewType& Of() {
        static const ViewType s_type{
            std::type_index(typeid(T)), typeid(T).name(),
            [] { return std::static_pointer_cast<UIView>(std::make_shared<T>()); }};
        return s_type;
    }
};

struct ViewKey {
    const ViewType* type = nullptr;
    Lua::Table table;

    static ViewKey Of(const ViewType& type) { return {&type, {}}; }
    static ViewKey Of(Lua::Table table) { return {nullptr, std::move(table)}; }

    bool empty() const { return type == nullptr && !table; }
    friend bool operator==(const ViewKey& a, const ViewKey& b) {
        if (a.type || b.type) {
            return a.type && b.type && a.type->id == b.type->id;
        }
        if (!a.table || !b.table) {
            return !a.table && !b.table;
        }
        return a.table.ref->SameAs(*b.table.ref);
    }
};

}  // namespace Dorva
