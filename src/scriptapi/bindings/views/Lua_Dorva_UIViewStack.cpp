#include "scriptapi/bindings/views/Lua_Dorva_UIViewStack.h"

#include "host/object/Transform.h"
#include "lua/Class.h"
#include "ui/views/UIViewStack.h"

namespace Dorva {

void Lua_Dorva_UIViewStack::reg(lua_State* state) {
    using Orrin::Transform;
    Lua::Class<UIViewStack, Orrin::Component>(state, "Dorva.UIViewStack")
        .Event("onValueChanged", &UIViewStack::onValueChanged)
        .Property("selectedIndex", &UIViewStack::selectedIndex, &UIViewStack::setSelectedIndex)
        .Property("selectedName", &UIViewStack::selectedName, &UIViewStack::setSelectedName)
        .Property("selectedValue", &UIViewStack::selectedValue)
        .Method(
            "Push", +[](UIViewStack& s, const std::string& path) { s.Push(path); })
        .Method(
            "Push", +[](UIViewStack& s, const std::string& name,
                        const std::string& path) { s.Push(name, path); })
        .Method(
            "Push", +[](UIViewStack& s, const std::string& name, const std::string& path,
                        Transform* instance) { s.Push(name, path, instance); })
        .Method(
            "Clear", +[](UIViewStack& s) { s.Clear(); });
}

}  // namespace Dorva
