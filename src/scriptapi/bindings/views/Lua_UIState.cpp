#include "scriptapi/bindings/views/Lua_UIState.h"

#include "lua/Class.h"
#include "scriptapi/bindings/views/UIStateForms.h"

namespace Lua::StateForms {

namespace {
template <class R>
bool TryPush(lua_State* L, const IState& record) {
    if (auto* typed = dynamic_cast<const R*>(&record)) {
        PushRecord(L, *typed);
        return true;
    }
    return false;
}

template <class R>
std::shared_ptr<IState> Read(lua_State* L, int i) {
    return std::make_shared<R>(ReadRecord<R>(L, i));
}

bool Has(lua_State* L, int i, const char* key) {
    bool has = lua_getfield(L, i, key) != LUA_TNIL;
    lua_pop(L, 1);
    return has;
}
}  // namespace

std::shared_ptr<IState> AnyRecordForm::Check(lua_State* L, int i) {
    if (lua_isnoneornil(L, i)) {
        return nullptr;
    }
    if (!lua_istable(L, i)) {
        ThrowArgType(i, "table");
    }
    i = lua_absindex(L, i);
    if (Has(L, i, "node"))
        return Read<StateNode>(L, i);
    if (Has(L, i, "rectTransform"))
        return Read<StateRectTransform>(L, i);
    if (Has(L, i, "image"))
        return Read<StateImage>(L, i);
    if (Has(L, i, "rawImage"))
        return Read<StateRawImage>(L, i);
    if (Has(L, i, "text"))
        return Read<StateText>(L, i);
    if (Has(L, i, "outLine"))
        return Read<StateOutline>(L, i);
    if (Has(L, i, "gradient"))
        return Read<StateGradient>(L, i);
    if (Has(L, i, "shadow"))
        return Read<StateShadow>(L, i);
    luaL_error(L,
               "a state record names its component as node, rectTransform, image, rawImage, "
               "text, outLine, gradient or shadow");
    return nullptr;
}

void AnyRecordForm::Push(lua_State* L, const std::shared_ptr<IState>& record) {
    if (record == nullptr) {
        lua_pushnil(L);
        return;
    }
    if (TryPush<StateNode>(L, *record) || TryPush<StateRectTransform>(L, *record) ||
        TryPush<StateImage>(L, *record) || TryPush<StateRawImage>(L, *record) ||
        TryPush<StateText>(L, *record) || TryPush<StateOutline>(L, *record) ||
        TryPush<StateGradient>(L, *record) || TryPush<StateShadow>(L, *record)) {
        return;
    }
    lua_pushnil(L);
}

namespace {
template <class E>
void PushList(lua_State* L, const char* key, const std::vector<E>& list) {
    Convert<std::vector<E>>::Push(L, list);
    lua_setfield(L, -2, key);
}

/// A wrong element is named by its list's key, since the list is no argument of its own.
template <class E>
void ReadList(lua_State* L, int at, const char* key, std::vector<E>& list) {
    lua_getfield(L, at, key);
    if (!Convert<std::vector<E>>::Matches(L, -1)) {
        luaL_error(L, "state field '%s' must be a list", key);
    }
    int items = lua_absindex(L, -1);
    list.clear();
    for (lua_Integer k = 1; lua_istable(L, items); ++k) {
        if (lua_rawgeti(L, items, k) == LUA_TNIL) {
            lua_pop(L, 1);
            break;
        }
        if (!Convert<E>::Matches(L, -1)) {
            luaL_error(L, "state field '%s' element %d has the wrong type (%s)", key,
                       static_cast<int>(k), luaL_typename(L, -1));
        }
        list.push_back(Convert<E>::Check(L, -1));
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}
}  // namespace

UIState::State StateForm::Check(lua_State* L, int i) {
    if (!lua_istable(L, i)) {
        ThrowArgType(i, "table");
    }
    int at = lua_absindex(L, i);
    UIState::State state;
    lua_getfield(L, at, "name");
    if (!lua_isnil(L, -1)) {
        if (lua_type(L, -1) != LUA_TSTRING) {
            luaL_error(L, "state field 'name' must be a text");
        }
        state.name = lua_tostring(L, -1);
    }
    lua_pop(L, 1);
    ReadList(L, at, "nodes", state.nodes);
    ReadList(L, at, "rectTransforms", state.rectTransforms);
    ReadList(L, at, "uiImages", state.uiImages);
    ReadList(L, at, "uiRawImages", state.uiRawImages);
    ReadList(L, at, "uiTexts", state.uiTexts);
    ReadList(L, at, "uiOutLine", state.uiOutLine);
    ReadList(L, at, "uiGradient", state.uiGradient);
    ReadList(L, at, "uiShadow", state.uiShadow);
    return state;
}

void StateForm::Push(lua_State* L, const UIState::State& state) {
    lua_createtable(L, 0, 9);
    Convert<std::string>::Push(L, state.name);
    lua_setfield(L, -2, "name");
    PushList(L, "nodes", state.nodes);
    PushList(L, "rectTransforms", state.rectTransforms);
    PushList(L, "uiImages", state.uiImages);
    PushList(L, "uiRawImages", state.uiRawImages);
    PushList(L, "uiTexts", state.uiTexts);
    PushList(L, "uiOutLine", state.uiOutLine);
    PushList(L, "uiGradient", state.uiGradient);
    PushList(L, "uiShadow", state.uiShadow);
}

}  // namespace Lua::StateForms

namespace Dorva {

void Lua_UIState::reg(lua_State* state) {
    Lua::Class<UIState, Orrin::Component>(state, "UIState")
        .Field("states", &UIState::states)
        .Field("index", &UIState::index)
        .Field("defaults", &UIState::defaults)
        .Property("currentStateName", &UIState::currentStateName)
        .Property("currentStateIndex", &UIState::currentStateIndex)
        .Property("currentStateBool", &UIState::currentStateBool)
        .Method(
            "SetState", +[](UIState& s, const std::string& name) { s.SetState(name); })
        .Method(
            "SetState", +[](UIState& s, int intName) { s.SetState(intName); })
        .Method("SetStateAtIndex", &UIState::SetStateAtIndex)
        .Method("SetStateAtBool", &UIState::SetStateAtBool)
        .Method("HasState", &UIState::HasState)
        .Method("HasStateAtIndex", &UIState::HasStateAtIndex)
        .Method("HasStateAtBool", &UIState::HasStateAtBool)
        .Method("GetNode", &UIState::GetNode)
        .Method("GetRectTransform", &UIState::GetRectTransform)
        .Method("GetImage", &UIState::GetImage)
        .Method("GetRawImage", &UIState::GetRawImage)
        .Method("GetText", &UIState::GetText)
        .Method("GetuiOutLine", &UIState::GetuiOutLine)
        .Method("GetuiGradient", &UIState::GetuiGradient)
        .Method("GetuiShadow", &UIState::GetuiShadow);
}

}  // namespace Dorva
