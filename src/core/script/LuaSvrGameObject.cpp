/*
 * Connects the host's object with the scripts. Each `Update` runs the script tick and then the
 * table views' refresh, while `OnMessage` picks a handler by method name and turns the text into a
 * call on a script table. The refresh callback lives in shared state, not in the component, so it
 * can be set without an instance.
 */
#include "core/script/LuaSvrGameObject.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/codecs/JSON.h"
#include "core/script/DorvaLua.h"
#include "host/object/Fields.h"
#include "host/platform/Log.h"

namespace Dorva {

namespace {
struct ProxyState {
    std::function<void()> tableViews;
};
}  // namespace

ORRIN_DEFINE_TYPE(LuaSvrGameObject, "LuaSvrGameObject")

void LuaSvrGameObject::SetTableViewUpdate(std::function<void()> update) {
    Orrin::Services::Get<ProxyState>().tableViews = std::move(update);
}

// The tick goes first, so that data it changes can be refreshed in the same frame.
void LuaSvrGameObject::Update() {
    if (onUpdate) {
        onUpdate();
    }
    if (auto& update = Orrin::Services::Get<ProxyState>().tableViews) {
        update();
    }
}

// The result tells the caller whether the name was known; errors thrown by a handler pass through.
bool LuaSvrGameObject::OnMessage(std::string_view method, const std::string& text) {
    if (method == "JavaCallLuaFunction") {
        JavaCallLuaFunction(text);
        return true;
    }
    if (method == "OnCustomerServiceInitialized") {
        OnCustomerServiceInitialized(text);
        return true;
    }
    return false;
}

void LuaSvrGameObject::JavaCallLuaFunction(const std::string& jsonParam) {
    Orrin::Value message = JSON::Parse(jsonParam);
    if (message.kind() != Orrin::ValueKind::Map) {
        Orrin::Throw(Orrin::ErrorKind::Format,
                     "JavaCallLuaFunction: the message is not a JSON object");
    }
    const Orrin::ValueMap& map = *message.AsMap();
    // Gives null both for a missing key and for a value that is not a string.
    auto text = [&](const char* key) -> std::optional<std::string> {
        const Orrin::Value* value = map.Find(Orrin::Value(key));
        if (value && value->isString()) {
            return value->AsString();
        }
        return std::nullopt;
    };
    std::optional<std::string> tableName = text("tableName");
    std::optional<std::string> functionName = text("functionName");
    Lua::Table table = tableName ? DorvaLua::GetTable(*tableName) : Lua::Table{};
    // A missing table name or an unknown table drops the call without an error, unlike
    // `OnCustomerServiceInitialized`, which throws.
    if (!table) {
        return;
    }
    std::vector<Orrin::Value> arguments;
    // Presence decides the number of arguments and type decides their content. With "param1": 5
    // and "param2": "b" the function gets an empty value and then "b"; with "param2" alone it gets
    // no arguments.
    if (map.Contains(Orrin::Value("param1"))) {
        auto first = text("param1");
        arguments.push_back(first ? Orrin::Value(*first) : Orrin::Value());
        if (map.Contains(Orrin::Value("param2"))) {
            auto second = text("param2");
            arguments.push_back(second ? Orrin::Value(*second) : Orrin::Value());
        }
    }
    DorvaLua::CallMethod(table, functionName.value_or(""), arguments);
}

void LuaSvrGameObject::OnCustomerServiceInitialized(const std::string& text) {
    Lua::Table table = DorvaLua::GetTable("CustomerServiceMgr");
    if (!table) {
        Orrin::Throw(Orrin::ErrorKind::MissingObject,
                     "the script table CustomerServiceMgr is missing");
    }
    DorvaLua::CallMethod(table, "OnCustomerServiceInitialized", {Orrin::Value(text)});
}

}  // namespace Dorva
