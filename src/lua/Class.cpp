/*
 * Builds the Lua side of a bound class and serves the script calls made on it. A class has an
 * instance metatable, which also holds its instance members, and a class table whose own metatable
 * holds static accessors, the link to the base and the constructor. The builder's constructor
 * makes both; accessors and raw functions go in at once, while method forms wait until the
 * destructor packs them behind CallForms closures and copies in the base's members. A base must
 * therefore be finished before its subclass, and later changes to instance members go through
 * PatchMember. Instance lookups need one table, whereas static lookups climb the base links.
 */
#include "lua/Class.h"

#include "base/Error.h"

#include <fmt/format.h>

#include <algorithm>

namespace Lua {

namespace {

/// A field or property: its reader and writer, either of which may be missing.
struct Accessor {
    // Null for a write-only member, such as an event; the index functions then raise an error
    // instead of calling it.
    Thunk get;
    Thunk set;
    const char* name;
    // A byte copy of the member, variable or function pointer that the thunk loads back; its type
    // is known only to the thunk.
    alignas(void*) unsigned char getData[32];
    alignas(void*) unsigned char setData[32];
};

/// The forms of one script function, tried in order.
struct FormSet {
    int count;
    bool constructor;
    bool isStatic;
    // The first element of a longer array: PushForms allocates room for `count` forms behind this
    // header.
    Form forms[1];
};

// Integer keys cannot clash with member names, and IsHidden turns away keys that are not strings,
// so indexing from a script does not reach these slots.
constexpr int kClassSlot = 1;  // instance and static metatables keep their ClassInfo here
constexpr int kBaseSlot = 2;   // static metatables keep the base's class table here

// Hides metamethods and internal slots: "__gc" is hidden, "_x" is not. The type is tested first
// because lua_tostring would turn a number key into a string in place, which would upset the
// lua_next loop in Inherit.
bool IsHidden(lua_State* L, int key) {
    if (lua_type(L, key) != LUA_TSTRING) {
        return true;
    }
    const char* text = lua_tostring(L, key);
    return text[0] == '_' && text[1] == '_';
}

/// Calls `body` inside the wall that turns a native failure into a script error.
template <class F>
int Walled(lua_State* L, F&& body) {
    // The text is copied out of the handler, so Raise runs after the exception object is gone.
    // Only exceptions derived from std::exception are translated; others pass through.
    std::string error;
    try {
        return body();
    } catch (const std::exception& failure) {
        error = Orrin::DescribeException(failure);
    }
    Raise(L, error);
}

int CallForms(lua_State* L) {
    auto* set = static_cast<FormSet*>(lua_touserdata(L, lua_upvalueindex(1)));
    return Walled(L, [&] {
        // A lone method form is called whatever the arguments are, and its own conversions report
        // a wrong one. Unary minus relies on this too: Lua passes the operand to __unm twice, so a
        // count check would see 2 arguments for a form that takes 1. A lone constructor still has
        // to match below.
        if (set->count == 1 && !set->constructor) {
            return set->forms[0].call(L, set->forms[0].data);
        }
        // Index 1 holds the receiver, or the class table in a constructor call, unless the
        // function is static. With a receiver and two arguments the top is 3 and `first` is 2, so
        // `given` is 2.
        int first = set->isStatic ? 1 : 2;
        int given = lua_gettop(L) - first + 1;
        for (int i = 0; i < set->count; ++i) {
            const Form& form = set->forms[i];
            bool chosen = false;
            if (form.count < 0) {
                chosen = given >= form.minimum && form.matches(L, first);
            } else if (form.count == given) {
                // A count that no other form shares needs no kind check.
                bool shared = false;
                // With forms of 1 and 2 arguments the count alone decides, and a wrong kind gets
                // the conversion's own error. Two forms of 1 argument are told apart by `matches`,
                // and the first that fits wins. Variadic forms have count -1 and so never count as
                // sharing.
                for (int j = 0; j < set->count && !shared; ++j) {
                    shared = j != i && set->forms[j].count == form.count;
                }
                chosen = !shared || form.matches(L, first);
            }
            if (chosen) {
                return form.call(L, form.data);
            }
        }
        Orrin::Throw(Orrin::ErrorKind::Argument, set->constructor
                                                     ? "New object failed."
                                                     : "No matched override function to call");
    });
}

// The __call of a class table until the builder's destructor replaces it, which happens only when
// a constructor form was added.
int CannotConstruct(lua_State* L) {
    Raise(L, "Can't new this object");
}

// Methods are stored as functions and accessors as full userdata, so the type alone tells them
// apart. Any full userdata placed in a member table is therefore read as an Accessor.
Accessor* AccessorAt(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TUSERDATA ? static_cast<Accessor*>(lua_touserdata(L, index))
                                               : nullptr;
}

int IndexInstance(lua_State* L) {
    lua_settop(L, 2);  // a script may call a stolen metamethod with any arguments
    if (IsHidden(L, 2) || !lua_getmetatable(L, 1)) {
        return 0;
    }
    // The metatable is now at 3 and the raw lookup leaves its result at 4. No climb to the base is
    // needed, since Inherit has copied its members here; an unknown name gives nil.
    lua_pushvalue(L, 2);
    lua_rawget(L, 3);
    Accessor* accessor = AccessorAt(L, 4);
    if (accessor == nullptr) {
        return 1;
    }
    if (accessor->get == nullptr) {
        Raise(L, fmt::format("the member {} can only be assigned", accessor->name));
    }
    return Walled(L, [&] { return accessor->get(L, accessor->getData); });
}

int NewIndexInstance(lua_State* L) {
    lua_settop(L, 3);  // a script may call a stolen metamethod with any arguments
    if (!IsHidden(L, 2) && lua_getmetatable(L, 1)) {
        lua_pushvalue(L, 2);
        lua_rawget(L, 4);
        Accessor* accessor = AccessorAt(L, 5);
        if (accessor && accessor->set) {
            // Drops the metatable and the accessor, so that the setter finds just the receiver,
            // the key and the value, which it reads at 3. The metatable still keeps the accessor
            // alive.
            lua_settop(L, 3);
            return Walled(L, [&] { return accessor->set(L, accessor->setData); });
        }
    }
    // Hidden, unknown and read-only members all end here, as in "TimedOff has no writable member
    // x".
    const ClassInfo* cls = BoxClass(L, 1);
    Raise(L, fmt::format("{} has no writable member {}", cls ? cls->name : "object",
                         lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : "?"));
}

// Lua calls this only for keys the class table itself lacks, so static methods and script helpers
// are found without it. It tries the accessors in the metatable, then the base.
int IndexStatic(lua_State* L) {
    lua_settop(L, 2);  // a script may call a stolen metamethod with any arguments
    if (IsHidden(L, 2) || !lua_getmetatable(L, 1)) {
        return 0;
    }
    lua_pushvalue(L, 2);
    lua_rawget(L, 3);
    if (Accessor* accessor = AccessorAt(L, 4)) {
        if (accessor->get == nullptr) {
            Raise(L, fmt::format("the member {} can only be assigned", accessor->name));
        }
        return Walled(L, [&] { return accessor->get(L, accessor->getData); });
    }
    lua_pop(L, 1);
    lua_rawgeti(L, 3, kBaseSlot);
    if (!lua_istable(L, -1)) {
        return 0;
    }
    // A lookup that honours metamethods: a miss in the base's table runs this function again for
    // the base, and so climbs the whole chain until a class has no base link.
    lua_pushvalue(L, 2);
    lua_gettable(L, -2);
    return 1;
}

int NewIndexStatic(lua_State* L) {
    lua_settop(L, 3);  // a script may call a stolen metamethod with any arguments
    if (!IsHidden(L, 2) && lua_getmetatable(L, 1)) {
        lua_pushvalue(L, 2);
        lua_rawget(L, 4);
        if (Accessor* accessor = AccessorAt(L, 5)) {
            if (accessor->set == nullptr) {
                // A constant or read-only static must not be shadowed by a plain field.
                Raise(L, fmt::format("the member {} is read-only", accessor->name));
            }
            lua_settop(L, 3);
            return Walled(L, [&] { return accessor->set(L, accessor->setData); });
        }
        // lua_rawset takes the key and value from the top two slots, so the metatable and the
        // lookup result must go first.
        lua_settop(L, 3);
    }
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_rawset(L, 1);  // scripts may add their own helpers to a class table
    return 0;
}

/// __tostring of every class: its own or inherited ToString.
int MetaToString(lua_State* L) {
    if (lua_getmetatable(L, 1)) {
        // The metatable doubles as the member table, so one lookup also finds a ToString copied
        // from the base. A result that is not a string falls through to the Lua type name, such as
        // "userdata", because tostring demands a string.
        lua_getfield(L, -1, "ToString");
        if (lua_isfunction(L, -1)) {
            lua_pushvalue(L, 1);
            lua_call(L, 1, 1);
            if (lua_type(L, -1) == LUA_TSTRING) {
                return 1;
            }
        }
    }
    lua_pushstring(L, luaL_typename(L, 1));
    return 1;
}

/// The box at 1 when it is a live box of this layer holding instances of `kind`. A script can
/// reach a class's __gc through the debug library and call it on any value: a foreign userdata,
/// a box of another kind or one already collected is left alone.
template <class B>
B* Collectable(lua_State* L, BoxKind kind) {
    const ClassInfo* cls = BoxClass(L, 1);
    // Value stands here for every kind except Object and Shared, the same split by which the
    // builder chooses the __gc function. The kind must be right before the cast, since the box
    // layouts differ.
    bool matches = cls && (kind == BoxKind::Value
                               ? cls->kind != BoxKind::Object && cls->kind != BoxKind::Shared
                               : cls->kind == kind);
    return matches ? static_cast<B*>(lua_touserdata(L, 1)) : nullptr;
}

int CollectObject(lua_State* L) {
    if (auto* box = Collectable<ObjectBox>(L, BoxKind::Object)) {
        // Clearing the class first marks the box as collected, so a second __gc call leaves it
        // alone and does not destroy the reference twice.
        box->cls = nullptr;
        Orrin::Mortal* retained = box->retained;
        // The life block is reached through the reference, so the script slot is dropped before
        // the reference is destroyed. Lua frees the box's memory but runs no C++ destructor, hence
        // the explicit call; the retained object is released last, through the pointer saved
        // above.
        if (Orrin::LifeBlock* block = box->ref.lifeBlock()) {
            Orrin::DropScriptSlot(*block);
        }
        box->ref.~Ref();
        if (retained) {
            retained->Release();
        }
    }
    return 0;
}

int CollectValue(lua_State* L) {
    if (auto* box = Collectable<Box>(L, BoxKind::Value)) {
        // Saved before the box is cleared, as `destroy` is still needed. It is null for types
        // whose destructor does nothing.
        const ClassInfo* cls = box->cls;
        box->cls = nullptr;
        if (cls->destroy) {
            cls->destroy(box);
        }
    }
    return 0;
}

int CollectShared(lua_State* L) {
    if (auto* box = Collectable<SharedBox>(L, BoxKind::Shared)) {
        box->cls = nullptr;
        // Gives up the box's share; the native object lives on while other holders remain.
        box->held.~shared_ptr();
    }
    return 0;
}

/// Finds or makes the table at a dotted path from the globals; the last part is made by
/// `make` when missing. Leaves the table on the stack.
void OpenPath(lua_State* L, std::string_view path) {
    // For "A.B" this goes from the globals to A and then to B, removing each parent, so that one
    // table is left. Raw access keeps a class table on the way from running its static
    // metamethods. A value on the path that is not a table is replaced by a new one.
    lua_pushglobaltable(L);
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        std::string part(
            path.substr(start, dot == std::string_view::npos ? path.size() - start : dot - start));
        lua_pushlstring(L, part.data(), part.size());
        lua_rawget(L, -2);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushlstring(L, part.data(), part.size());
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
        }
        lua_remove(L, -2);
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
}

void PushForms(lua_State* L, const std::vector<Form>& forms, bool isStatic, bool constructor) {
    std::vector<Form> ordered = forms;
    // By ascending count; among equal counts the order of addition stands.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Form& a, const Form& b) {
        // Adding 1000 puts variadic forms behind the fixed ones: a variadic form with minimum 1
        // sorts as 1001, after a fixed form of 3, and so serves only calls that no fixed form
        // took.
        int ca = a.count < 0 ? a.minimum + 1000 : a.count;
        int cb = b.count < 0 ? b.minimum + 1000 : b.count;
        return ca < cb;
    });
    // FormSet already contains one Form, hence the minus one, and the list must not be empty. Both
    // callers see to that: a pending entry gets a form as soon as it is made, and constructors are
    // tested first.
    std::size_t size = sizeof(FormSet) + sizeof(Form) * (ordered.size() - 1);
    auto* set = static_cast<FormSet*>(lua_newuserdata(L, size));
    set->count = static_cast<int>(ordered.size());
    set->constructor = constructor;
    set->isStatic = isStatic;
    std::copy(ordered.begin(), ordered.end(), set->forms);
    // The closure's upvalue keeps the form set alive. It needs no __gc, since forms are plain
    // bytes and pointers.
    lua_pushcclosure(L, &CallForms, 1);
}

/// Copies the members of `from` that `to` lacks: inherited members cost one lookup.
void Inherit(lua_State* L, int from, int to) {
    // The pushes below would shift relative indices, so both are made absolute first.
    from = lua_absindex(L, from);
    to = lua_absindex(L, to);
    lua_pushnil(L);
    while (lua_next(L, from)) {
        // Skips the class slot and the metamethods, which each class sets for itself. What is
        // copied are the base's own closures and accessors; they work on a subclass because the
        // receiver checks accept one.
        if (lua_type(L, -2) == LUA_TSTRING && !IsHidden(L, -2)) {
            lua_pushvalue(L, -2);
            lua_rawget(L, to);
            bool present = !lua_isnil(L, -1);
            lua_pop(L, 1);
            if (!present) {
                // Both pushes use -2: first it is the key, then, with the key's copy on top, the
                // value.
                lua_pushvalue(L, -2);
                lua_pushvalue(L, -2);
                lua_rawset(L, to);
            }
        }
        lua_pop(L, 1);
    }
}

}  // namespace

// ---- The builder ---------------------------------------------------------------------------

ClassBuilder::ClassBuilder(lua_State* state, std::string_view scriptName, std::size_t slot,
                           BoxKind kind, const Orrin::TypeInfo* type, std::size_t baseSlot,
                           void (*destroy)(void*))
    : m_state(state), m_top(lua_gettop(state)) {
    Runtime& runtime = Runtime::Of(state);
    auto info = std::make_unique<ClassInfo>();
    info->name = std::string(scriptName);
    info->kind = kind;
    info->type = type;
    info->destroy = destroy;
    // Three cases: the nearest bound ancestor, looked up before this class is itself bound; no
    // base given, which is -1; or a named base, whose slot must already be filled.
    if (baseSlot == kNearestBound) {
        info->base = type ? runtime.ClassOf(*type) : nullptr;
    } else if (baseSlot != static_cast<std::size_t>(-1)) {
        info->base = runtime.Bound(baseSlot);
        if (info->base == nullptr) {
            Orrin::Throw(Orrin::ErrorKind::InvalidOperation,
                         fmt::format("the base of {} must be bound before it", scriptName));
        }
    }
    // Also catches a class for which no bound ancestor was found. Static classes stay without a
    // base.
    if (info->base == nullptr && kind != BoxKind::None) {
        info->base = &runtime.baseObject();
    }
    m_info = &runtime.Add(std::move(info));
    runtime.Bind(slot, *m_info);
    if (m_info->base) {
        // PatchInto walks this list downwards; a subclass missing from it would keep the old
        // member after a patch.
        const_cast<ClassInfo*>(m_info->base)->derived.push_back(m_info);
    }

    // The instance metatable.
    lua_newtable(state);
    lua_pushlightuserdata(state, m_info);
    lua_rawseti(state, -2, kClassSlot);
    lua_pushcfunction(state, &IndexInstance);
    lua_setfield(state, -2, "__index");
    lua_pushcfunction(state, &NewIndexInstance);
    lua_setfield(state, -2, "__newindex");
    switch (kind) {
        case BoxKind::Object:
            lua_pushcfunction(state, &CollectObject);
            break;
        case BoxKind::Shared:
            lua_pushcfunction(state, &CollectShared);
            break;
        default:
            lua_pushcfunction(state, &CollectValue);
            break;
    }
    lua_setfield(state, -2, "__gc");
    lua_pushcfunction(state, &MetaToString);
    lua_setfield(state, -2, "__tostring");
    if (m_info->base) {
        // Equality of handles (and the base's own rule) unless the class defines its own.
        lua_rawgeti(state, LUA_REGISTRYINDEX, m_info->base->instanceTable);
        lua_getfield(state, -1, "__eq");
        lua_setfield(state, -3, "__eq");
        lua_pop(state, 1);
    }
    lua_pushstring(state, m_info->name.c_str());
    lua_setfield(state, -2, "__name");
    // With this field set, getmetatable in a script returns false and setmetatable raises an
    // error.
    lua_pushboolean(state, false);
    lua_setfield(state, -2, "__metatable");
    // luaL_ref pops what it stores, so a copy is referenced and the table itself is popped after
    // it.
    lua_pushvalue(state, -1);
    m_info->instanceTable = luaL_ref(state, LUA_REGISTRYINDEX);
    lua_pop(state, 1);

    // The class table, reused when a nested class made the path first.
    OpenPath(state, scriptName);
    lua_newtable(state);  // its metatable: static accessors, base link, constructor
    lua_pushlightuserdata(state, m_info);
    lua_rawseti(state, -2, kClassSlot);
    if (m_info->base && m_info->base->classTable) {
        // Statics are linked rather than copied, so a static added to the base later is seen
        // through the subclass too.
        lua_rawgeti(state, LUA_REGISTRYINDEX, m_info->base->classTable);
        lua_rawseti(state, -2, kBaseSlot);
    }
    lua_pushcfunction(state, &IndexStatic);
    lua_setfield(state, -2, "__index");
    lua_pushcfunction(state, &NewIndexStatic);
    lua_setfield(state, -2, "__newindex");
    lua_pushcfunction(state, &CannotConstruct);
    lua_setfield(state, -2, "__call");
    lua_pushboolean(state, false);
    lua_setfield(state, -2, "__metatable");
    lua_setmetatable(state, -2);
    lua_pushvalue(state, -1);
    m_info->classTable = luaL_ref(state, LUA_REGISTRYINDEX);
    lua_pop(state, 1);
}

ClassBuilder::~ClassBuilder() noexcept(false) {
    lua_State* L = m_state;
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_info->instanceTable);
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_info->classTable);
    int instance = lua_gettop(L) - 1;
    int cls = lua_gettop(L);
    lua_getmetatable(L, cls);  // raw: its __metatable field only guards scripts
    int statics = lua_gettop(L);
    // Methods are turned into closures only now, because forms of one name may be added in
    // separate calls and must end up in one set.
    for (const Pending& pending : m_pending) {
        PushForms(L, pending.forms, pending.isStatic, false);
        // Operators are marked static only so that CallForms reads the operands from index 1; they
        // belong in the instance metatable.
        if (pending.meta) {
            lua_setfield(L, instance, pending.name.c_str());
        } else {
            // For a static method this assignment runs NewIndexStatic, which stores it raw unless
            // an accessor already has that name.
            lua_setfield(L, pending.isStatic ? cls : instance, pending.name.c_str());
        }
    }
    if (!m_constructors.empty()) {
        // Not static, since __call receives the class table at 1 and the arguments from 2.
        PushForms(L, m_constructors, false, true);
        lua_setfield(L, statics, "__call");
    }
    if (m_info->base) {
        // Inheriting comes last, so the class's own members win over the base's. The base's
        // methods are there only once its own builder has been destroyed.
        lua_rawgeti(L, LUA_REGISTRYINDEX, m_info->base->instanceTable);
        Inherit(L, -1, instance);
        lua_pop(L, 1);
    }
    // Returns the stack to its height at construction, whatever was pushed above.
    lua_settop(L, m_top);
}

// An operator's static function and its metamethod are separate entries, as the flags are part of
// the match. The reference is good only until the next entry is added, which may move the vector.
ClassBuilder::Pending& ClassBuilder::FindPending(const char* name, bool isStatic, bool meta) {
    for (auto& pending : m_pending) {
        if (pending.name == name && pending.isStatic == isStatic && pending.meta == meta) {
            return pending;
        }
    }
    m_pending.push_back({name, isStatic, meta, {}});
    return m_pending.back();
}

void ClassBuilder::AddForm(const char* name, bool isStatic, const Form& form) {
    FindPending(name, isStatic, false).forms.push_back(form);
}

void ClassBuilder::AddMeta(const char* name, const Form& form) {
    static const std::pair<const char*, const char*> kOperators[] = {
        {"op_Addition", "__add"}, {"op_Subtraction", "__sub"},    {"op_Multiply", "__mul"},
        {"op_Division", "__div"}, {"op_UnaryNegation", "__unm"},  {"op_Equality", "__eq"},
        {"op_LessThan", "__lt"},  {"op_LessThanOrEqual", "__le"},
    };
    // Greater-than and not-equal need no entries, because Lua derives them from __lt, __le and
    // __eq. A name not listed, such as __len, is used unchanged.
    for (const auto& [op, meta] : kOperators) {
        if (std::string_view(name) == op) {
            Form binary = form;
            FindPending(meta, true, true).forms.push_back(binary);
            return;
        }
    }
    FindPending(name, true, true).forms.push_back(form);
}

void ClassBuilder::AddConstructor(const Form& form) {
    m_constructors.push_back(form);
}

void ClassBuilder::AddAccessor(const char* name, bool isStatic, Thunk get, const void* getData,
                               std::size_t getSize, Thunk set, const void* setData,
                               std::size_t setSize) {
    lua_State* L = m_state;
    if (isStatic) {
        // A static accessor goes into the class table's metatable. In the class table itself a
        // plain read would return the userdata without calling IndexStatic.
        lua_rawgeti(L, LUA_REGISTRYINDEX, m_info->classTable);
        lua_getmetatable(L, -1);
        lua_remove(L, -2);
    } else {
        lua_rawgeti(L, LUA_REGISTRYINDEX, m_info->instanceTable);
    }
    auto* accessor = static_cast<Accessor*>(lua_newuserdata(L, sizeof(Accessor)));
    accessor->get = get;
    accessor->set = set;
    accessor->name = lua_pushstring(L, name);
    // The name lives as long as the table that holds the accessor under it.
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
    // The size must fit the 32-byte buffer. Without data the buffer stays unset, which does no
    // harm because the matching thunk is then null.
    if (getData) {
        std::memcpy(accessor->getData, getData, getSize);
    }
    if (setData) {
        std::memcpy(accessor->setData, setData, setSize);
    }
    lua_pop(L, 2);
}

// The function bypasses CallForms and Walled, so it does its own argument checks and gets no
// translation of native exceptions.
void ClassBuilder::AddRaw(const char* name, bool isStatic, lua_CFunction function) {
    lua_State* L = m_state;
    lua_rawgeti(L, LUA_REGISTRYINDEX, isStatic ? m_info->classTable : m_info->instanceTable);
    lua_pushcfunction(L, function);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

void ClassBuilder::AddConstant(const char*, bool) {}

// ---- Receivers -----------------------------------------------------------------------------

namespace Detail {

// Looks the class up in the runtime of the calling state, since a slot is bound separately in
// each.
const ClassInfo& ReceiverClass(lua_State* L, std::size_t slot) {
    const ClassInfo* cls = Runtime::Of(L).Bound(slot);
    if (cls == nullptr) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, "the receiver's class is not bound");
    }
    return *cls;
}

Orrin::Mortal* CheckReceiver(lua_State* L, const ClassInfo& expected) {
    const ClassInfo* cls = BoxClass(L, 1);
    // The kind is checked before the cast, because only an Object box has the layout read below. A
    // subclass passes. The failure is thrown and becomes a script error in Walled.
    if (cls == nullptr || cls->kind != BoxKind::Object || !cls->IsA(&expected)) {
        ThrowArgType(1, expected.name);
    }
    return static_cast<ObjectBox*>(lua_touserdata(L, 1))->ref.Get();
}

void* CheckSharedReceiver(lua_State* L, const ClassInfo& expected) {
    const ClassInfo* cls = BoxClass(L, 1);
    if (cls == nullptr || cls->kind != BoxKind::Shared || !cls->IsA(&expected)) {
        ThrowArgType(1, expected.name);
    }
    // A borrowed pointer: the box at index 1 keeps the object alive while the call runs.
    return static_cast<SharedBox*>(lua_touserdata(L, 1))->held.get();
}

void ThrowNoInstances(std::string_view className) {
    Orrin::Throw(Orrin::ErrorKind::InvalidOperation, fmt::format("{} has no instances", className));
}

}  // namespace Detail

namespace {
/// Sets the member in `cls` and below, where the old value (at `old`) was inherited.
void PatchInto(lua_State* L, const ClassInfo& cls, const char* name, int old, int value, bool own) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, cls.instanceTable);
    lua_pushstring(L, name);
    lua_rawget(L, -2);
    // Inherit copied the very same value, so raw equality shows that a class has no version of its
    // own. If the member did not exist before, nil equals nil and the new member reaches the
    // subclasses too.
    bool inherited = own || lua_rawequal(L, -1, old);
    lua_pop(L, 1);
    if (inherited) {
        lua_pushstring(L, name);
        lua_pushvalue(L, value);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
    // A subclass with its own version also shields the classes below it, which inherited from it.
    if (inherited) {
        for (const ClassInfo* derived : cls.derived) {
            PatchInto(L, *derived, name, old, value, false);
        }
    }
}
}  // namespace

void PatchMember(lua_State* state, const ClassInfo& cls, const char* name) {
    // Made absolute because the recursion pushes more values while still referring to it.
    int value = lua_absindex(state, -1);
    lua_rawgeti(state, LUA_REGISTRYINDEX, cls.instanceTable);
    lua_pushstring(state, name);
    lua_rawget(state, -2);
    lua_remove(state, -2);
    // The old value is read before patching, as the first step overwrites it in this class and the
    // subclasses are compared with it.
    int old = lua_gettop(state);
    PatchInto(state, cls, name, old, value, true);
    lua_pop(state, 2);
}

void Enum(lua_State* state, std::string_view scriptName, std::initializer_list<EnumValue> values) {
    // An existing table at the path is extended, not replaced.
    OpenPath(state, scriptName);
    for (const EnumValue& value : values) {
        lua_pushinteger(state, value.value);
        lua_setfield(state, -2, value.name);
    }
    lua_pop(state, 1);
}

}  // namespace Lua
