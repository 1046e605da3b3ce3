/*
 * Forwards physics steps to a Lua function, passing the table first because the function takes it
 * as its self argument.
 */
#include "core/forwarding/FixedUpdateCallLua.h"

#include "core/script/DorvaLua.h"
#include "host/object/Fields.h"
#include "host/platform/Time.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(FixedUpdateCallLua, "FixedUpdateCallLua")

void FixedUpdateCallLua::FixedUpdate() {
    DorvaLua::CallMethod(m_lua, "FixedUpdate",
                         {Orrin::Value(m_lua.ref), Orrin::Value(Orrin::Time::fixedDeltaTime())});
}

}  // namespace Dorva
