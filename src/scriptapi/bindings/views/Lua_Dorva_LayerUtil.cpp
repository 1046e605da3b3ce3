#include "scriptapi/bindings/views/Lua_Dorva_LayerUtil.h"

#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "lua/Class.h"
#include "ui/views/LayerUtil.h"

namespace Dorva {

void Lua_Dorva_LayerUtil::reg(lua_State* state) {
    using Orrin::SceneObject;
    using Orrin::Transform;
    Lua::Class<LayerUtil>(state, "Dorva.LayerUtil")
        .Static(
            "SetLayer",
            +[](SceneObject* obj, const std::string& name) { LayerUtil::SetLayer(obj, name); })
        .Static(
            "SetLayer", +[](SceneObject* obj, const std::string& name,
                            bool child) { LayerUtil::SetLayer(obj, name, child); })
        .Static(
            "SetUIInactive",
            +[](Transform* ui, bool invisible) { LayerUtil::SetUIInactive(ui, invisible); })
        .Static(
            "IsUIHide", +[](Transform* ui) { return LayerUtil::IsUIHide(ui); });
}

}  // namespace Dorva
