/*
 * Moves values between script stacks and native code: typed userdata boxes, object handles, script
 * references, class tables and byte lists. Every box starts with a head naming its `ClassInfo`,
 * and `BoxClass` reads it before a payload is cast. Object handles go through a weak cache in the
 * registry, so an object pushed twice yields the same userdata while that handle lives. Native
 * code holds script values by registry reference, which `ScriptRef` returns through the release
 * queue.
 */
#include "lua/Stack.h"

#include "base/Error.h"
#include "host/object/Object.h"

#include <fmt/format.h>

#include <cstring>

namespace Lua {

void ThrowArgType(int index, std::string_view typeName) {
    Orrin::Throw(Orrin::ErrorKind::InvalidCast,
                 fmt::format("arg {} is not type of {}", index, typeName));
}

void TypeError(lua_State* state, int index, const char* expected) {
    luaL_argerror(
        state, index,
        lua_pushfstring(state, "%s expected, got %s", expected, luaL_typename(state, index)));
    std::abort();  // luaL_argerror does not return
}

// The text is raised as it stands, without the source position that `luaL_error` would put in
// front.
void Raise(lua_State* state, std::string_view text) {
    lua_pushlstring(state, text.data(), text.size());
    lua_error(state);
    std::abort();  // lua_error does not return
}

// ---- Boxes ---------------------------------------------------------------------------------

void* NewBox(lua_State* state, const ClassInfo& cls, std::size_t size) {
    // Raw memory: only the head is filled here, and the caller must construct the payload in place
    // straight afterwards.
    auto* box = static_cast<Box*>(lua_newuserdata(state, size));
    box->SetClass(&cls);
    lua_rawgeti(state, LUA_REGISTRYINDEX, cls.instanceTable);
    lua_setmetatable(state, -2);
    return box;
}

const ClassInfo* BoxClass(lua_State* state, int index) {
    // A light userdata has no length, so the size check leaves only full ones.
    auto* box = static_cast<const Box*>(lua_touserdata(state, index));
    if (box == nullptr || lua_rawlen(state, index) < sizeof(Box)) {
        return nullptr;
    }
    // Another library's userdata can be large enough to pass the size test, so the seal in the
    // head decides.
    return box->sealed() ? box->cls : nullptr;
}

const ClassInfo& ClassFor(lua_State* state, std::size_t slot, std::string_view what) {
    if (const ClassInfo* bound = Runtime::Of(state).Bound(slot)) {
        return *bound;
    }
    Orrin::Throw(Orrin::ErrorKind::InvalidOperation,
                 fmt::format("the type {} has no script binding", what));
}

// ---- Objects -------------------------------------------------------------------------------

namespace {

// Pushes exactly one value. The object must be non-null and alive, which both callers check first;
// `host` is the same object, or null when it is not a host object.
void PushTyped(lua_State* state, Orrin::Mortal* object, Orrin::Object* host,
               const ClassInfo* declared) {
    Runtime& runtime = Runtime::Of(state);
    const ClassInfo* cls = declared;
    // An object of exactly the declared class needs no search for its nearest bound class.
    if (host && !(declared && declared->type == &host->type())) {
        if (const ClassInfo* bound = runtime.ClassOf(host->type())) {
            cls = bound;
        }
    }
    if (cls == nullptr) {
        cls = &runtime.baseObject();
    }
    Orrin::LifeBlock& block = *object->lifeBlock();
    lua_rawgeti(state, LUA_REGISTRYINDEX, runtime.handleCache());
    // An object that no state holds a handle to has no slot yet.
    if (block.scriptSlot != 0) {
        lua_rawgeti(state, -1, block.scriptSlot);
        auto* box = static_cast<ObjectBox*>(lua_touserdata(state, -1));
        // A handle a script emptied by calling its finalizer by hand stays in the table until
        // it is collected: it is no handle to give out.
        if (box && box->cls != nullptr && box->ref.lifeBlock() == &block) {
            if (box->cls != cls) {
                // The object changed class in place (a transform that became a rect transform).
                box->SetClass(cls);
                // The head serves native type checks and the metatable serves script lookups, so
                // both must change together.
                lua_rawgeti(state, LUA_REGISTRYINDEX, cls->instanceTable);
                lua_setmetatable(state, -2);
            }
            // In the cache table's place: cheaper than a removal, which shifts the stack.
            lua_copy(state, -1, -2);
            lua_pop(state, 1);
            return;
        }
        // Drops the unusable entry but keeps the cache table on the stack for the store below,
        // which overwrites the slot.
        lua_pop(state, 1);
    }
    auto* box = static_cast<ObjectBox*>(NewBox(state, *cls, sizeof(ObjectBox)));
    new (&box->ref) Orrin::Ref<Orrin::Mortal>(object);
    // A script holding an object of a template keeps the whole template loaded, as it would
    // the template itself.
    box->retained = host ? host->owningAsset() : nullptr;
    if (box->retained) {
        box->retained->Retain();
    }
    // The stack goes from cache, box to cache, box, box; the store takes the top copy, and
    // removing the cache leaves the box alone.
    lua_pushvalue(state, -1);
    lua_rawseti(state, -3, Orrin::HoldScriptSlot(block));
    lua_remove(state, -2);
}

}  // namespace

void PushObject(lua_State* state, Orrin::Mortal* object, const ClassInfo* declared) {
    if (object == nullptr || !object->alive()) {
        lua_pushnil(state);
        return;
    }
    // The cast gives null for an object that is not a host object, and its class is then
    // `declared` or, failing that, the base object class.
    PushTyped(state, object, dynamic_cast<Orrin::Object*>(object), declared);
}

void PushHostObject(lua_State* state, Orrin::Object* object, const ClassInfo* declared) {
    if (object == nullptr || !object->alive()) {
        lua_pushnil(state);
        return;
    }
    PushTyped(state, object, object, declared);
}

Orrin::Mortal* CheckObject(lua_State* state, int index, const ClassInfo* expected,
                           std::string_view typeName) {
    if (lua_isnoneornil(state, index)) {
        return nullptr;
    }
    const ClassInfo* cls = BoxClass(state, index);
    // The kind is tested before the cast to `ObjectBox`, since value and shared boxes carry the
    // same head over a different payload. With a null `expected`, any object handle passes.
    if (cls == nullptr || cls->kind != BoxKind::Object || (expected && !cls->IsA(expected))) {
        ThrowArgType(index, typeName);
    }
    auto* box = static_cast<ObjectBox*>(lua_touserdata(state, index));
    return box->ref.Get();
}

Orrin::Mortal* TryObject(lua_State* state, int index) {
    const ClassInfo* cls = BoxClass(state, index);
    if (cls == nullptr || cls->kind != BoxKind::Object) {
        return nullptr;
    }
    return static_cast<ObjectBox*>(lua_touserdata(state, index))->ref.TryGet();
}

std::optional<std::string> ToText(lua_State* L, int i) {
    switch (lua_type(L, i)) {
        case LUA_TSTRING:
        case LUA_TNUMBER: {
            std::size_t length = 0;
            // `luaL_tolstring` pushes a separate string, whereas `lua_tolstring` would turn a
            // number on the stack into a string in place and could upset a table traversal.
            // Integer 3 gives "3" and float 3.0 gives "3.0". The explicit length keeps embedded
            // zero bytes.
            const char* text = luaL_tolstring(L, i, &length);
            std::string copy(text, length);
            lua_pop(L, 1);
            return copy;
        }
        case LUA_TUSERDATA: {
            Orrin::Value value = ToValue(L, i);
            if (value.isString()) {
                return value.AsString();
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

// ---- Script references ---------------------------------------------------------------------

ScriptRef::ScriptRef(lua_State* state, int index)
    : m_releases(Runtime::Of(state).releases()),
      m_main(Runtime::Of(state).main()),
      m_type(lua_type(state, index)),
      m_identity(lua_topointer(state, index)) {
    // `luaL_ref` pops what it stores, so a copy is pushed and the caller's value stays put. While
    // the reference is held the value cannot be collected, so its address stays a unique identity.
    lua_pushvalue(state, index);
    m_reference = luaL_ref(state, LUA_REGISTRYINDEX);
}

ScriptRef::~ScriptRef() {
    // Handles may be destroyed off the main thread, where the state must not be touched; `Tick`
    // frees the reference later.
    m_releases->Push(m_reference);
}

void ScriptRef::Push(lua_State* state) const {
    // A registry reference means something only within its own state, so `state` must be the main
    // state or a thread of it.
    lua_rawgeti(state, LUA_REGISTRYINDEX, m_reference);
}

std::string_view ScriptRef::KindName() const {
    // Uses the type recorded at construction, so no access to the script state is needed.
    switch (m_type) {
        case LUA_TTABLE:
            return "table";
        case LUA_TFUNCTION:
            return "function";
        case LUA_TTHREAD:
            return "thread";
        default:
            return "userdata";
    }
}

bool ScriptRef::SameAs(const Orrin::ScriptHandle& other) const {
    auto* script = dynamic_cast<const ScriptRef*>(&other);
    // Compares addresses rather than references: two `ScriptRef`s to one table hold different
    // reference numbers but the same pointer.
    return script && script->m_identity == m_identity;
}

std::size_t ScriptRef::Hash() const {
    // Built from the same address that `SameAs` compares, so equal handles hash alike.
    return std::hash<const void*>()(m_identity);
}

Table Convert<Table>::Check(lua_State* L, int i) {
    if (lua_isnoneornil(L, i)) {
        return {};
    }
    luaL_checktype(L, i, LUA_TTABLE);
    // Each call takes a new registry reference, even for a table that is already held elsewhere.
    return {std::make_shared<ScriptRef>(L, i)};
}
void Convert<Table>::Push(lua_State* L, const Table& v) {
    if (v.ref) {
        v.ref->Push(L);
    } else {
        lua_pushnil(L);
    }
}
Function Convert<Function>::Check(lua_State* L, int i) {
    if (lua_isnoneornil(L, i)) {
        return {};
    }
    // Native functions registered with the state pass this check as well as script ones.
    luaL_checktype(L, i, LUA_TFUNCTION);
    return {std::make_shared<ScriptRef>(L, i)};
}
void Convert<Function>::Push(lua_State* L, const Function& v) {
    if (v.ref) {
        v.ref->Push(L);
    } else {
        lua_pushnil(L);
    }
}

// ---- Class tables as arguments ---------------------------------------------------------------

namespace {
const ClassInfo* ClassOfTable(lua_State* L, int i) {
    // `lua_getmetatable` pushes nothing when there is no metatable, so this early return leaves
    // the stack balanced.
    if (!lua_istable(L, i) || !lua_getmetatable(L, i)) {
        return nullptr;
    }
    // A class table is recognised by its metatable, whose entry 1 holds the `ClassInfo` pointer;
    // if the entry is not a userdata, the result is null.
    lua_rawgeti(L, -1, 1);
    auto* cls = static_cast<const ClassInfo*>(lua_touserdata(L, -1));
    lua_pop(L, 2);
    return cls;
}
}  // namespace

ClassArg Convert<ClassArg>::Check(lua_State* L, int i) {
    if (lua_isnoneornil(L, i)) {
        return {};
    }
    const ClassInfo* cls = ClassOfTable(L, i);
    if (cls == nullptr) {
        ThrowArgType(i, "class");
    }
    return {cls};
}
void Convert<ClassArg>::Push(lua_State* L, const ClassArg& v) {
    if (v.cls == nullptr) {
        lua_pushnil(L);
        return;
    }
    // Pushes the registered class table itself rather than a copy, so scripts can compare it with
    // the one they know.
    lua_rawgeti(L, LUA_REGISTRYINDEX, v.cls->classTable);
}
bool Convert<ClassArg>::Matches(lua_State* L, int i) {
    return ClassOfTable(L, i) != nullptr;
}

const Orrin::TypeInfo* Convert<const Orrin::TypeInfo*>::Check(lua_State* L, int i) {
    ClassArg arg = Convert<ClassArg>::Check(L, i);
    // Some bound classes, value forms for instance, may have no host type; they are refused here,
    // while nil passes through as null.
    if (arg.cls && arg.cls->type == nullptr) {
        Orrin::ThrowArgument("type", fmt::format("{} is not a host class", arg.cls->name));
    }
    return arg.cls ? arg.cls->type : nullptr;
}
void Convert<const Orrin::TypeInfo*>::Push(lua_State* L, const Orrin::TypeInfo* v) {
    // The nearest bound class is pushed, so a type without a binding of its own reads back through
    // `Check` as an ancestor. With no bound ancestor the result is nil.
    const ClassInfo* cls = v ? Runtime::Of(L).ClassOf(*v) : nullptr;
    Convert<ClassArg>::Push(L, {cls});
}

void ThrowElementType(lua_State* state, int index, lua_Integer element) {
    Orrin::Throw(Orrin::ErrorKind::InvalidCast,
                 fmt::format("arg {} element {} has the wrong type ({})", index, element,
                             luaL_typename(state, -1)));
}

std::vector<std::uint8_t> Convert<std::vector<std::uint8_t>>::Check(lua_State* L, int i) {
    if (lua_type(L, i) == LUA_TSTRING) {
        std::size_t length = 0;
        const char* bytes = lua_tolstring(L, i, &length);
        // The conversion from `char` wraps modulo 256, so byte 0xFF arrives as 255 even where
        // `char` is signed.
        return {bytes, bytes + length};
    }
    std::vector<std::uint8_t> bytes;
    if (lua_isnoneornil(L, i)) {
        return bytes;
    }
    if (!lua_istable(L, i)) {
        ThrowArgType(i, "string");
    }
    // Each element is pushed on top of the stack, which would make a relative index point
    // elsewhere.
    int at = lua_absindex(L, i);
    for (lua_Integer k = 1;; ++k) {
        int type = lua_rawgeti(L, at, k);
        // The first nil ends the list: {1, 2, nil, 4} gives two bytes.
        if (type == LUA_TNIL) {
            lua_pop(L, 1);
            return bytes;
        }
        int isInteger = 0;
        lua_Integer value = lua_tointegerx(L, -1, &isInteger);
        // `lua_tointegerx` also takes integral floats and numeric strings, so 7.0 and "7" are read
        // as 7, while 7.5, -1 and 256 are refused.
        if (!isInteger || value < 0 || value > 255) {
            // The element is still at the stack top, where `ThrowElementType` reads its type name.
            ThrowElementType(L, at, k);
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
        lua_pop(L, 1);
    }
}

}  // namespace Lua
