/*
 * Turns script tables of hit requests into pooled effects attached to the struck objects, within
 * two separate caps. AddHurtPool first drops finished effects from each list, then Run starts as
 * many requests as there are free places. Each struck object gets its own EffectPool, kept in a
 * map by instance id until Clear. CheckTime passes the time and the lifetime to those pools at
 * intervals.
 */
#include "presentation/effects/EffectHurtMgr.h"

#include "base/Error.h"
#include "base/text/NumberText.h"
#include "core/framework/Util.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"
#include "presentation/effects/ScriptTables.h"

#include <string>

namespace Dorva {

namespace {

/// Puts the stack back however the walk ends.
struct StackTop {
    // Run can throw in the middle of its walk with a key and an element still on the stack; the
    // destructor removes them on that path too.
    lua_State* L;
    int top;
    ~StackTop() { lua_settop(L, top); }
};

std::string FieldText(lua_State* L, int table, const char* key) {
    Lua::GetField(L, table, key);
    std::string text = Lua::ToText(L, -1).value_or(std::string());
    lua_pop(L, 1);
    return text;
}

// Goes through text, so a number written as a string is accepted as well. Text that does not parse
// throws, with the key and the text in the message.
std::int32_t FieldInt(lua_State* L, int table, const char* key) {
    std::string text = FieldText(L, table, key);
    std::int32_t value = 0;
    if (!Orrin::NumberText::TryParse(text, value)) {
        Orrin::Throw(Orrin::ErrorKind::Format, std::string("hit request: \"") + key +
                                                   "\" is not an integer: \"" + text + "\"");
    }
    return value;
}

template <class T>
T Setting(const Lua::Table& data, const char* key) {
    std::optional<std::string> text = TableText(data, key);
    T value{};
    if (!text || !Orrin::NumberText::TryParse(*text, value)) {
        Orrin::Throw(Orrin::ErrorKind::Format, std::string("hit effect settings: \"") + key +
                                                   "\" is missing or not a number");
    }
    return value;
}

}  // namespace

void EffectHurtMgr::SetData(const Lua::Table& data) {
    // Without a table the present settings stay, which at first are caps of 10 and 20 and no
    // periodic check.
    if (!data) {
        return;
    }
    m_playerMaxCount = Setting<std::int32_t>(data, "playerPoolNumber");
    m_totalMaxCount = Setting<std::int32_t>(data, "totalPoolNumber");
    m_checkTime = Setting<float>(data, "checkTime");
    m_lifeTime = Setting<float>(data, "lifeTime");
}

std::int32_t EffectHurtMgr::InUse(std::vector<Orrin::Ref<Orrin::SceneObject>>& list) {
    // Walks backwards so that an erase does not shift entries still to be visited.
    for (std::size_t i = list.size(); i-- > 0;) {
        Orrin::SceneObject* obj = list[i].TryGet();
        // Tests the object's own switch, so an effect under a switched-off parent still takes up a
        // place.
        if (obj == nullptr || !obj->activeSelf()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return static_cast<std::int32_t>(list.size());
}

void EffectHurtMgr::AddHurtPool(const Lua::Table& playerPool, const Lua::Table& totalPool) {
    // With a cap of 10 and 7 effects still on, 3 places are left. If the player requests throw,
    // the second array is not started.
    Run(playerPool, m_playerMaxCount - InUse(m_playerPool), m_playerPool);
    Run(totalPool, m_totalMaxCount - InUse(m_totalPool), m_totalPool);
}

void EffectHurtMgr::Run(const Lua::Table& requests, std::int32_t places,
                        std::vector<Orrin::Ref<Orrin::SceneObject>>& into) {
    if (places <= 0 || !requests) {
        return;
    }
    lua_State* L = requests.ref->mainState();
    StackTop guard{L, lua_gettop(L)};
    requests.ref->Push(L);
    int table = lua_gettop(L);
    std::int32_t taken = 0;
    lua_pushnil(L);
    // The limit is tested before lua_next, so the walk stops with just the key on the stack, which
    // the guard removes.
    while (taken < places && lua_next(L, table) != 0) {
        int element = lua_gettop(L);
        if (!lua_istable(L, element)) {
            Orrin::ThrowArgument("pool", "a hit request is not a table");
        }
        // Counts requests read, not effects started. With 3 places and a first request that has no
        // struck object, at most 2 effects start.
        ++taken;
        std::string path = FieldText(L, element, "path");
        std::int32_t orderType = FieldInt(L, element, "orderType");
        std::int32_t lodLevel = FieldInt(L, element, "lodLevel");
        std::int32_t number = FieldInt(L, element, "number");
        Lua::Table soundInfo;
        Lua::GetField(L, element, "soundInfo");
        if (lua_istable(L, -1)) {
            soundInfo = Lua::Convert<Lua::Table>::Check(L, -1);
        }
        lua_pop(L, 1);
        Orrin::Transform* struck = nullptr;
        Lua::GetField(L, element, "tr");
        // A value of another type is treated like a missing one: the request is skipped without an
        // error.
        if (!lua_isnil(L, -1) && Lua::Convert<Orrin::Transform*>::Matches(L, -1)) {
            struck = Lua::Convert<Orrin::Transform*>::Check(L, -1);
        }
        lua_pop(L, 1);
        lua_pop(L, 1);  // the element; the key stays for the next step
        if (struck == nullptr) {
            continue;
        }
        // The lookup inserts an empty entry for a new object, and the pool is then made in place.
        auto& pool = m_effectPoolDict[struck->instanceId()];
        if (!pool) {
            pool = std::make_unique<EffectPool>();
        }
        Orrin::SceneObject* effect = pool->AddEffect(path, orderType, lodLevel, number, soundInfo);
        // A pool may return no effect; nothing is then added to the list, though the request has
        // used its place.
        if (effect != nullptr) {
            Util::SetParent(&effect->transform(), struck, true);
            Util::SetLayerAll(&effect->transform(), struck->sceneObject().layer());
            into.emplace_back(effect);
        }
    }
}

// Resetting the time to 0 makes the next CheckTime start a new interval.
void EffectHurtMgr::Clear() {
    m_playerPool.clear();
    m_totalPool.clear();
    m_effectPoolDict.clear();
    m_lastTime = 0.0f;
}

void EffectHurtMgr::Update() {
    CheckTime();
}

void EffectHurtMgr::CheckTime() {
    if (m_checkTime <= 0.0f) {
        return;
    }
    float now = static_cast<float>(Orrin::World::Current().times().unscaledTime);
    // Zero means that no interval has begun, so the first call only notes the time. With a check
    // time of 5 noted at 100, the pools are checked at the first call after 105, and that call's
    // time starts the next interval.
    if (m_lastTime == 0.0f) {
        m_lastTime = now;
        return;
    }
    if (now - m_lastTime > m_checkTime) {
        m_lastTime = now;
        for (auto& [key, pool] : m_effectPoolDict) {
            pool->CheckTime(now, m_lifeTime);
        }
    }
}

}  // namespace Dorva
