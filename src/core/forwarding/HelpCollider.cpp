/*
 * Passes trigger events to a script table and, separately, tests points against the bounds of a
 * collider that is looked up once and kept.
 */
#include "core/forwarding/HelpCollider.h"

#include "core/script/DorvaLua.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/physics/Collider.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(HelpCollider, "HelpCollider")

bool HelpCollider::IsInCollider(int x, int y, int z) {
    if (!m_searched) {
        // Marked even if nothing is found, so a collider added after the first call is not
        // noticed.
        m_searched = true;
        m_collider = Orrin::Ref<Orrin::Collider>(sceneObject().GetComponent<Orrin::Collider>());
    }
    Orrin::Collider* collider = m_collider.TryGet();
    if (collider == nullptr) {
        return false;
    }
    // The test is against the enclosing box, so a point near a corner can count as inside although
    // a round collider does not reach it.
    return collider->bounds().Contains(
        Orrin::Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
}

void HelpCollider::OnTriggerEnter(Orrin::Collider& other) {
    DorvaLua::CallMethod(
        m_lua, "OnTriggerEnter",
        {Orrin::Value(m_lua.ref), Orrin::Value(Orrin::Ref<Orrin::Mortal>(&other))});
}

void HelpCollider::OnTriggerExit(Orrin::Collider& other) {
    DorvaLua::CallMethod(
        m_lua, "OnTriggerExit",
        {Orrin::Value(m_lua.ref), Orrin::Value(Orrin::Ref<Orrin::Mortal>(&other))});
}

}  // namespace Dorva
