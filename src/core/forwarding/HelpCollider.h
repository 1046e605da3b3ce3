#pragma once
// Calls "OnTriggerEnter" and "OnTriggerExit" of its script table, with the table and the other
// collider, as colliders enter and leave its object's trigger; and tells whether a point lies in
// the world-space box of its object's collider. The table is called unchecked, as
// `FixedUpdateCallLua` does.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"
#include "lua/Stack.h"

namespace Orrin {
class Collider;
}

namespace Dorva {

class HelpCollider : public Orrin::ScriptComponent {
    ORRIN_OBJECT(HelpCollider, Orrin::ScriptComponent)
public:
    void SetData(Lua::Table lua) { m_lua = std::move(lua); }
    /// False when the object has no collider.
    bool IsInCollider(int x, int y, int z);
    /// Does nothing.
    void Awkae() {}

    void OnTriggerEnter(Orrin::Collider& other) override;
    void OnTriggerExit(Orrin::Collider& other) override;

private:
    Lua::Table m_lua;
    Orrin::Ref<Orrin::Collider> m_collider;
    bool m_searched = false;
};

}  // namespace Dorva
