// The binding layer against a hand-written binding of the same members, in the same run: a
// method taking three numbers, a property read and a property write, each declared two classes
// above the object's own; and a native-to-script callback with two handles against a bare
// protected call with two arguments. Counters give the script heap and the native allocations
// per call, both of which should be 0.
#include "base/Callback.h"
#include "base/Handle.h"
#include "host/object/Fields.h"
#include "host/object/Object.h"
#include "lua/Class.h"
#include "lua/Delegate.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

// The counting replacement of the global allocator below pairs malloc with free; GCC cannot see
// that once it inlines a standard container's delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Counts calls for the whole process, not just for the bindings, so a measurement takes a reading
// before its loop and uses the difference. It is atomic because any thread may allocate.
std::atomic<long long> g_news{0};

}  // namespace

void* operator new(std::size_t size) {
    ++g_news;
    // malloc(0) may return null, but operator new must return a usable pointer even for a size of
    // zero, so at least one byte is requested.
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The sized form has to be replaced along with the plain one, so that memory from malloc goes to
// free whichever form the compiler picks.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Host objects, as every engine class is.
class Body : public Orrin::Object {
    ORRIN_OBJECT(Body, Orrin::Object)
public:
    // Adds to the position instead of setting it, so each call reads and writes the object.
    void Move(float x, float y, float z) {
        m_x += x;
        m_y += y;
        m_z += z;
    }
    float value() const { return m_value; }
    void setValue(float value) { m_value = value; }

private:
    float m_x = 0, m_y = 0, m_z = 0;
    float m_value = 1;
};
class Shape : public Body {
    ORRIN_OBJECT(Shape, Body)
};
class Piece : public Shape {
    ORRIN_OBJECT(Piece, Shape)
};

}  // namespace

ORRIN_DEFINE_TYPE(Body, "Bench.Body")
ORRIN_DEFINE_TYPE(Shape, "Bench.Shape")
ORRIN_DEFINE_TYPE(Piece, "Bench.Piece")

namespace {

struct PairCallback : Orrin::Callback<PairCallback, void(Piece*, Piece*)> {
    using Callback::Callback;
};

// ---- The hand-written reference -----------------------------------------------------------

constexpr const char* kReference = "Bench.Reference";

// Raises a script error unless the first argument is a userdata with the reference metatable. The
// userdata holds only a pointer, hence the double indirection, and does not own the piece.
Piece* CheckPiece(lua_State* L) {
    return *static_cast<Piece**>(luaL_checkudata(L, 1, kReference));
}
int RefMove(lua_State* L) {
    Piece* p = CheckPiece(L);
    // The object is argument 1 of a colon call, so the three numbers start at 2.
    p->Move(static_cast<float>(luaL_checknumber(L, 2)), static_cast<float>(luaL_checknumber(L, 3)),
            static_cast<float>(luaL_checknumber(L, 4)));
    return 0;
}
// Runs for each member read, since a userdata has no fields of its own. o:Move(1, 2, 3) therefore
// comes here first for the function and then calls RefMove.
int RefIndex(lua_State* L) {
    Piece* p = CheckPiece(L);
    const char* key = luaL_checkstring(L, 2);
    if (std::strcmp(key, "value") == 0) {
        lua_pushnumber(L, p->value());
        return 1;
    }
    if (std::strcmp(key, "Move") == 0) {
        lua_pushcfunction(L, &RefMove);
        return 1;
    }
    // Returning no result makes an unknown member read as nil, whereas writing one raises an error
    // in RefNewIndex.
    return 0;
}
int RefNewIndex(lua_State* L) {
    Piece* p = CheckPiece(L);
    const char* key = luaL_checkstring(L, 2);
    if (std::strcmp(key, "value") == 0) {
        p->setValue(static_cast<float>(luaL_checknumber(L, 3)));
        return 0;
    }
    return luaL_error(L, "no member %s", key);
}

void PushReference(lua_State* L, Piece* piece) {
    *static_cast<Piece**>(lua_newuserdata(L, sizeof(Piece*))) = piece;
    // Only the first push creates and fills the metatable; later ones find it in the registry.
    // Either way it is left on top of the stack for lua_setmetatable, with the userdata below it.
    if (luaL_newmetatable(L, kReference)) {
        lua_pushcfunction(L, &RefIndex);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, &RefNewIndex);
        lua_setfield(L, -2, "__newindex");
    }
    lua_setmetatable(L, -2);
}

// ---- The state ------------------------------------------------------------------------------

class Bench {
public:
    Bench() : L(Lua::Open()) {
        // Only Body declares members, and the base classes are registered before those that name
        // them. A lookup on a Piece has to reach Move and value through Shape.
        Lua::Class<Body>(L, "Bench.Body")
            .Method("Move", &Body::Move)
            .Property("value", &Body::value, &Body::setValue);
        Lua::Class<Shape, Body>(L, "Bench.Shape");
        Lua::Class<Piece, Shape>(L, "Bench.Piece");
        // The script receives the address of a member of this class, so the Bench must outlive any
        // use of the global. The reference global below points to the same piece, so both bindings
        // work on one object.
        Lua::Convert<Piece*>::Push(L, &m_piece);
        lua_setglobal(L, "bound");
        Lua::Convert<Piece*>::Push(L, &m_other);
        lua_setglobal(L, "other");
        PushReference(L, &m_piece);
        lua_setglobal(L, "reference");
        // The loops run inside the script, so the cost of entering it from native code is spread
        // over n operations. The empty listener leaves the callback benchmarks with just the cost
        // of the call.
        Lua::Run(L,
                 "function move(o, n) for i = 1, n do o:Move(1, 2, 3) end end\n"
                 "function get(o, n) local v for i = 1, n do v = o.value end return v end\n"
                 "function set(o, n) for i = 1, n do o.value = i end end\n"
                 "function listener(a, b) end",
                 "bench");
        lua_getglobal(L, "listener");
        Lua::DelegateOp op;
        // Makes the native callback from the function on top of the stack, which is popped only
        // afterwards.
        m_callback = Lua::CheckDelegate<PairCallback>(L, -1, op);
        lua_pop(L, 1);
    }
    ~Bench() {
        // The callback refers to a function of this state, so it must be let go while the state is
        // still open.
        m_callback = nullptr;
        Lua::Close(L);
    }

    /// Runs the script loop `name` over the object global `object`, n times.
    void Loop(const char* name, const char* object, lua_Integer n) {
        lua_getglobal(L, name);
        lua_getglobal(L, object);
        lua_pushinteger(L, n);
        // Asks for no results, so the value that get returns is dropped and the stack is as it was
        // before the call. A script error aborts the run, as a failed loop would give a
        // meaningless time.
        if (lua_pcall(L, 2, 0, 0) != LUA_OK) {
            std::abort();
        }
    }

    lua_State* L;
    Piece m_piece;
    Piece m_other;
    PairCallback m_callback;
};

// One state serves every benchmark here and is built on first use. It is never deleted, so
// whatever a benchmark changes in it stays for the next one.
Bench& Shared() {
    static Bench* s_bench = new Bench();
    return *s_bench;
}

// Reports allocations per iteration, but heap growth for the whole run. The heap is read in whole
// kilobytes, so a change of a few bytes can show as 0.
void Count(benchmark::State& state, long long news, int heapBefore, lua_State* L) {
    state.counters["news/call"] = benchmark::Counter(static_cast<double>(g_news - news) /
                                                     static_cast<double>(state.iterations()));
    state.counters["heapKB"] = lua_gc(L, LUA_GCCOUNT, 0) - heapBefore;
}

void ScriptLoop(benchmark::State& state, const char* name, const char* object) {
    Bench& bench = Shared();
    // A full collection gives a settled starting point, and stopping the collector then keeps any
    // garbage the loop makes, so it shows up as heap growth instead of being freed unseen.
    lua_gc(bench.L, LUA_GCCOLLECT, 0);
    lua_gc(bench.L, LUA_GCSTOP, 0);
    int heap = lua_gc(bench.L, LUA_GCCOUNT, 0);
    long long news = g_news;
    for (auto _ : state) {
        bench.Loop(name, object, 1000);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    Count(state, news, heap, bench.L);
    // Count divides by iterations, and each iteration makes 1000 script calls: 2000 allocations in
    // 10 iterations give 200 there and 0.2 here.
    state.counters["news/call"] = state.counters["news/call"].value / 1000;
    // The state is shared, so the collector must run again before the next benchmark.
    lua_gc(bench.L, LUA_GCRESTART, 0);
}

// The two benchmarks of a pair run the same script function and differ only in the global they
// pass, so the gap between them comes from the binding.
void InheritedMethod_Reference(benchmark::State& s) {
    ScriptLoop(s, "move", "reference");
}
void InheritedMethod(benchmark::State& s) {
    ScriptLoop(s, "move", "bound");
}
void InheritedPropertyRead_Reference(benchmark::State& s) {
    ScriptLoop(s, "get", "reference");
}
void InheritedPropertyRead(benchmark::State& s) {
    ScriptLoop(s, "get", "bound");
}
void InheritedPropertyWrite_Reference(benchmark::State& s) {
    ScriptLoop(s, "set", "reference");
}
void InheritedPropertyWrite(benchmark::State& s) {
    ScriptLoop(s, "set", "bound");
}

void CallbackTwoHandles_Reference(benchmark::State& state) {
    Bench& bench = Shared();
    lua_State* L = bench.L;
    lua_getglobal(L, "bound");
    // luaL_ref pops the value and keeps it in the registry under an integer. The loop can then
    // fetch the function and both handles by index, without looking up global names.
    int a = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_getglobal(L, "other");
    int b = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_getglobal(L, "listener");
    int f = luaL_ref(L, LUA_REGISTRYINDEX);
    long long news = g_news;
    // The collector is left running in both callback benchmarks, unlike in ScriptLoop, so this
    // figure can also fall if a collection happens during the loop.
    int heap = lua_gc(L, LUA_GCCOUNT, 0);
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, f);
        lua_rawgeti(L, LUA_REGISTRYINDEX, a);
        lua_rawgeti(L, LUA_REGISTRYINDEX, b);
        if (lua_pcall(L, 2, 0, 0) != LUA_OK) {
            std::abort();
        }
    }
    Count(state, news, heap, L);
    // The references would otherwise stay in the shared state's registry after the benchmark ends.
    luaL_unref(L, LUA_REGISTRYINDEX, a);
    luaL_unref(L, LUA_REGISTRYINDEX, b);
    luaL_unref(L, LUA_REGISTRYINDEX, f);
}

void CallbackTwoHandles(benchmark::State& state) {
    Bench& bench = Shared();
    long long news = g_news;
    int heap = lua_gc(bench.L, LUA_GCCOUNT, 0);
    for (auto _ : state) {
        // Passes plain pointers, so turning both into script handles is part of the measured call;
        // the reference pushes handles that already exist.
        bench.m_callback(&bench.m_piece, &bench.m_other);
    }
    Count(state, news, heap, bench.L);
}

}  // namespace

namespace {
// DORVA_BENCH_ITERATIONS fixes the iterations, so that an instruction count under a profiler
// compares the two bindings over the same work.
void Fixed(benchmark::internal::Benchmark* b) {
    // Without the variable the library chooses the number of iterations itself.
    if (const char* n = std::getenv("DORVA_BENCH_ITERATIONS")) {
        b->Iterations(std::atoll(n));
    }
}
}  // namespace

// Each reference is registered just before its counterpart, so the two run close together on the
// same shared state.
BENCHMARK(InheritedMethod_Reference)->Apply(Fixed);
BENCHMARK(InheritedMethod)->Apply(Fixed);
BENCHMARK(InheritedPropertyRead_Reference)->Apply(Fixed);
BENCHMARK(InheritedPropertyRead)->Apply(Fixed);
BENCHMARK(InheritedPropertyWrite_Reference)->Apply(Fixed);
BENCHMARK(InheritedPropertyWrite)->Apply(Fixed);
BENCHMARK(CallbackTwoHandles_Reference)->Apply(Fixed);
BENCHMARK(CallbackTwoHandles)->Apply(Fixed);
