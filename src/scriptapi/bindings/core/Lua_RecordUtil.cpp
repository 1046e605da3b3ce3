#include "scriptapi/bindings/core/Lua_RecordUtil.h"

#include "core/storage/RecordUtil.h"
#include "lua/Class.h"

namespace Dorva {

void Lua_RecordUtil::reg(lua_State* state) {
    using Text = std::optional<std::string>;
    Lua::Class<RecordUtil>(state, "RecordUtil")
        .StaticProperty(
            "RecordRootPath", +[] { return RecordUtil::RecordRootPath().string(); })
        .Static(
            "Get", +[](std::string key) { return RecordUtil::Get(key); })
        .Static(
            "Get",
            +[](std::string key, Text defaultValue) { return RecordUtil::Get(key, defaultValue); })
        .Static(
            "Set", +[](std::string key, Text value) { RecordUtil::Set(key, value); })
        .Static(
            "Delete", +[](std::string key) { RecordUtil::Delete(key); })
        .Static("Save", &RecordUtil::Save);
}

}  // namespace Dorva
