/*
 * Joins three sources into one run order for the host's classes: the entries written here, then
 * the rendering list, then the listed UI types. The function gathers addresses and registers
 * nothing itself; the caller runs them against a Lua state. Since the result is flat, a class in
 * an appended list can rely on the ones written here having run already, but not the other way
 * round.
 */
#include "scriptapi/registries/BindEngine.h"

#include "scriptapi/bindings/engine/Lua_Orrin_AnimationCurve.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Application.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Behaviour.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Bounds.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Component.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Input.h"
#include "scriptapi/bindings/engine/Lua_Orrin_KeyCode.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Keyframe.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Log.h"
#include "scriptapi/bindings/engine/Lua_Orrin_LogType.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Mathf.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Matrix4x4.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Object.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Plane.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Random.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Ray.h"
#include "scriptapi/bindings/engine/Lua_Orrin_RectTransform.h"
#include "scriptapi/bindings/engine/Lua_Orrin_RectTransform_Axis.h"
#include "scriptapi/bindings/engine/Lua_Orrin_RectTransform_Edge.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Scene.h"
#include "scriptapi/bindings/engine/Lua_Orrin_SceneObject.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Screen.h"
#include "scriptapi/bindings/engine/Lua_Orrin_ScreenOrientation.h"
#include "scriptapi/bindings/engine/Lua_Orrin_ScriptComponent.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Settings.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Space.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Time.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Touch.h"
#include "scriptapi/bindings/engine/Lua_Orrin_TouchPhase.h"
#include "scriptapi/bindings/engine/Lua_Orrin_Transform.h"
#include "scriptapi/bindings/events/Lua_Orrin_EngineEvent.h"
#include "scriptapi/bindings/events/Lua_Orrin_EngineEventBase.h"
#include "scriptapi/bindings/render/RenderBindings.h"
#include "scriptapi/bindings/ui/EngineListed.h"

namespace Dorva {

// Unlike a list returned straight from braces, this one is held in a local variable because it
// still has to grow. The two helper functions are asked again on each call, so the result is
// assembled afresh and nothing is cached between calls.
std::vector<void (*)(lua_State*)> BindEngine::GetBindList() {
    // Order matters most in the object group: `Object`, `Component`, `Behaviour` and
    // `ScriptComponent` stand at indexes 2 to 5, and `Transform` at 7 comes before `RectTransform`
    // at 8. `EngineEventBase` likewise precedes `EngineEvent`. Sorting the entries by name, as the
    // includes are, would put `Behaviour` ahead of `Object` and break the base-first rule.
    std::vector<void (*)(lua_State*)> list = {
        // Animation.
        &Lua_Orrin_Keyframe::reg,
        &Lua_Orrin_AnimationCurve::reg,
        // Object model and components.
        &Lua_Orrin_Object::reg,
        &Lua_Orrin_Component::reg,
        &Lua_Orrin_Behaviour::reg,
        &Lua_Orrin_ScriptComponent::reg,
        &Lua_Orrin_SceneObject::reg,
        &Lua_Orrin_Transform::reg,
        &Lua_Orrin_RectTransform::reg,
        &Lua_Orrin_RectTransform_Axis::reg,
        &Lua_Orrin_RectTransform_Edge::reg,
        &Lua_Orrin_Space::reg,
        // Application, device and input.
        &Lua_Orrin_Application::reg,
        &Lua_Orrin_Screen::reg,
        &Lua_Orrin_ScreenOrientation::reg,
        &Lua_Orrin_Input::reg,
        &Lua_Orrin_Touch::reg,
        &Lua_Orrin_TouchPhase::reg,
        &Lua_Orrin_KeyCode::reg,
        &Lua_Orrin_Time::reg,
        &Lua_Orrin_Log::reg,
        &Lua_Orrin_LogType::reg,
        &Lua_Orrin_Settings::reg,
        &Lua_Orrin_Random::reg,
        // Math values.
        &Lua_Orrin_Mathf::reg,
        &Lua_Orrin_Matrix4x4::reg,
        &Lua_Orrin_Ray::reg,
        &Lua_Orrin_Bounds::reg,
        &Lua_Orrin_Plane::reg,
        // Scenes.
        &Lua_Orrin_Scene::reg,
        // Events.
        &Lua_Orrin_EngineEventBase::reg,
        &Lua_Orrin_EngineEvent::reg,
    };
    // Rendering: cameras, lights, renderers, shaders, materials, textures, sprites and meshes.
    for (auto reg : RenderBindList()) {
        // Appending keeps the helper's own order. The braces above hold 32 entries, so the first
        // rendering function lands at index 32, behind the object and component classes. An empty
        // helper list would simply add nothing.
        list.push_back(reg);
    }
    // Canvases, canvas groups, fonts and the text enumerations.
    for (auto reg : EngineListedUIBindList()) {
        // These go last, after the rendering entries. Nothing here filters duplicates, so a
        // function that is also named above or in the rendering list would appear twice and be run
        // twice by a caller that walks the list.
        list.push_back(reg);
    }
    // Returning the local by name lets the vector be moved or built in place, so its elements are
    // not copied again.
    return list;
}

}  // namespace Dorva
