/*
 * Binds a small component class to Lua and checks how calls, properties, events and object handles
 * behave from both sides. The fixture registers the class chain and leaves a scene object in the
 * global go and its Gauge in g. Tests then run chunks against those globals and read results back
 * with Eval, or collect the error text with ErrorOf. Much of the file is about lifetime: which
 * handle a script gets for an object, and when handles and callbacks are let go.
 */
#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/ScriptComponent.h"
#include "lua/Class.h"
#include "lua/ScriptFixture.h"

#include <gtest/gtest.h>

using namespace Orrin;

namespace {

// Clicked and Tapped have the same signature and differ in their first template argument alone.
// That makes them separate types, which lets a test show that a function already bound as one is
// refused as the other.
struct Clicked : Callback<Clicked, void(SceneObject*)> {
    using Callback::Callback;
};
struct Tapped : Callback<Tapped, void(SceneObject*)> {
    using Callback::Callback;
};
// Takes the object by reference, unlike the two above, to cover that form of argument passing into
// a script function.
struct Seen : Callback<Seen, void(SceneObject&, int)> {
    using Callback::Callback;
};
struct Measure : Callback<Measure, int(int, int)> {
    using Callback::Callback;
};

class Gauge : public ScriptComponent {
    ORRIN_OBJECT(Gauge, ScriptComponent)
public:
    // The starting level enters the first sum: Add(1, 2, 3) returns 1.5 + 6 = 7.5. The total is
    // kept, so a second call would start from there.
    float level = 1.5f;
    Event<Clicked> onClick;
    Event<Tapped> onTap;
    Event<Seen> onSeen;
    Measure measure;

    float Add(float a, float b, float c) {
        level += a + b + c;
        return level;
    }
    // The three overloads prefix their answer with the kind of argument, so a script can tell
    // which one was picked.
    std::string Describe(int n) { return "int " + std::to_string(n); }
    std::string Describe(const std::string& s) { return "text " + s; }
    std::string Describe(SceneObject* o) { return o ? "object " + o->name() : "object nil"; }
    // Leaves value untouched when the key is unknown. A script gets the flag and the value as two
    // results, so 'six' gives false and 0.
    bool TryGet(const std::string& key, Lua::Out<int>& value) {
        if (key == "seven") {
            value.value = 7;
            return true;
        }
        return false;
    }
    // Increments before multiplying: 4 makes the counter 5 and the result 50. The script receives
    // the result first and the changed counter second.
    int Bump(int& counter) { return ++counter * 10; }
    void Click() { onClick.Raise(&sceneObject()); }

    /// An event of the running host, as cameras' drawing hooks are.
    static Event<Clicked>& Announced() {
        // A type local to the function serves as the key, so the event is reached through this
        // accessor and comes from Services instead of a static variable.
        struct State {
            Event<Clicked> announced;
        };
        return Services::Get<State>().announced;
    }
};
ORRIN_DEFINE_TYPE(Gauge, "Tests.Gauge")

class ScriptBindingTest : public Testing::ScriptFixture {
protected:
    // Base classes are bound before the classes that name them as parent, and the chunk at the end
    // runs once everything it uses is in place. Keep that order when adding a class.
    ScriptBindingTest() {
        Types::Register<Gauge>();
        Lua::Class<Object>(L, "Orrin.Object").Property("name", &Object::name, &Object::setName);
        // Returns an address so that the script gets a handle to the object. The plus sign turns
        // the lambda into a plain function pointer, which works because it captures nothing.
        Lua::Class<Component, Object>(L, "Orrin.Component")
            .Property(
                "sceneObject", +[](Component& c) { return &c.sceneObject(); });
        Lua::Class<Behaviour, Component>(L, "Orrin.Behaviour")
            .Property("enabled", &Behaviour::enabled, &Behaviour::setEnabled);
        Lua::Class<ScriptComponent, Behaviour>(L, "Orrin.ScriptComponent");
        Lua::Class<SceneObject, Object>(L, "Orrin.SceneObject")
            .Constructor<std::string>()
            .Property("activeSelf", &SceneObject::activeSelf)
            .Method("SetActive", &SceneObject::SetActive)
            .Method(
                "AddComponent",
                +[](SceneObject& o, const TypeInfo* type) {
                    // Checked here because the type is dereferenced below; a null type becomes an
                    // argument error in the script.
                    if (type == nullptr) {
                        ThrowArgumentNull("componentType");
                    }
                    return &o.AddComponent(*type);
                })
            .Static(
                "Destroy", +[](Object* o) { Object::DestroyImmediate(o); });
        // Describe is bound three times under one name, and the casts pick which C++ overload is
        // meant. The binding then chooses by the script's argument, so an argument that fits none
        // of the three is an error.
        Lua::Class<Gauge, ScriptComponent>(L, "Tests.Gauge")
            .Field("level", &Gauge::level)
            .Field("onClick", &Gauge::onClick)
            .Field("onTap", &Gauge::onTap)
            .Field("onSeen", &Gauge::onSeen)
            .Method("Add", &Gauge::Add)
            .Method("Describe", static_cast<std::string (Gauge::*)(int)>(&Gauge::Describe))
            .Method("Describe",
                    static_cast<std::string (Gauge::*)(const std::string&)>(&Gauge::Describe))
            .Method("Describe", static_cast<std::string (Gauge::*)(SceneObject*)>(&Gauge::Describe))
            .Method("TryGet", &Gauge::TryGet)
            .Method("Bump", &Gauge::Bump)
            .Method("Click", &Gauge::Click)
            .StaticEvent("onAnnounce", &Gauge::Announced);
        Run("go = Orrin.SceneObject('dial'); g = go:AddComponent(Tests.Gauge)");
    }
};

}  // namespace

TEST_F(ScriptBindingTest, InheritedMembersAndOneHandlePerObject) {
    EXPECT_EQ(Eval<double>("g:Add(1, 2, 3)"), 7.5);
    EXPECT_EQ(Eval<std::string>("g.name"), "dial");  // two levels up
    // The name belongs to the scene object: set through the component, it is read back through go.
    Run("g.name = 'knob'");
    EXPECT_EQ(Eval<std::string>("go.name"), "knob");
    // rawequal skips the __eq metamethod, so this proves that both are the very same userdata and
    // not two handles that compare equal.
    EXPECT_TRUE(Eval<bool>("g.sceneObject == go and rawequal(g.sceneObject, go)"));
    EXPECT_TRUE(Eval<bool>("g.enabled"));
    EXPECT_EQ(Eval<std::string>("g"), "knob (Gauge)");
}

TEST_F(ScriptBindingTest, OverloadsOutAndByReferenceResults) {
    EXPECT_EQ(Eval<std::string>("g:Describe(3)"), "int 3");
    EXPECT_EQ(Eval<std::string>("g:Describe('x')"), "text x");
    EXPECT_EQ(Eval<std::string>("g:Describe(go)"), "object dial");
    Run("ok, v = g:TryGet('seven'); bad, w = g:TryGet('six')");
    EXPECT_TRUE(Eval<bool>("ok == true and v == 7 and bad == false and w == 0"));
    Run("r, c = g:Bump(4)");
    EXPECT_TRUE(Eval<bool>("r == 50 and c == 5"));
}

TEST_F(ScriptBindingTest, BadInputBecomesAScriptError) {
    struct Case {
        const char* code;
        const char* expected;
    };
    // The calls written with a dot pass self by hand, which lets nil, a scene object or a file
    // handle stand in for the Gauge. io.stdout is userdata too, so checking for userdata alone
    // would not be enough. The value 1.5 must not be cut down to an integer to fit Describe.
    // Events can be assigned but not read, hence the error for the plain read of onClick.
    const Case cases[] = {
        {"g.Add(nil, 1, 2, 3)", "arg 1 is not type of Tests.Gauge"},
        {"g.Add(go, 1, 2, 3)", "arg 1 is not type of Tests.Gauge"},
        {"g:Add('a', 2, 3)", "number expected"},
        {"g:Describe(1.5)", "No matched override function to call"},
        {"g:Describe(true)", "No matched override function to call"},
        {"Tests.Gauge()", "Can't new this object"},
        {"g.onClick = 5", "expect valid Delegate"},
        {"g.onClick = {'+=', 5}", "function expected"},
        {"g.onClick = go", "a callback was expected, not Orrin.SceneObject"},
        {"local x = g.onClick", "can only be assigned"},
        {"g.nothing = 1", "has no writable member nothing"},
        {"g.Add(io.stdout, 1, 2, 3)", "arg 1 is not type of Tests.Gauge"},
        {"debug.setmetatable(io.stdout, getmetatable(g))", ""},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.code);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.code << " -> " << error;
    }
}

TEST_F(ScriptBindingTest, ADestroyedObjectIsNilAndItsOldHandleIsMissing) {
    // Destroying the scene object takes its component along, while old still holds the handle.
    // Using that handle has to raise an error instead of reaching into the freed object.
    Run("old = g; Orrin.SceneObject.Destroy(go)");
    EXPECT_NE(ErrorOf("return old.level").find("destroyed"), std::string::npos);
    EXPECT_NE(ErrorOf("old:Add(1, 2, 3)").find("destroyed"), std::string::npos);
}

// Handles are found by a number that a freed object gives back: a later object that gets the
// number must never be handed the old object's handle.
TEST_F(ScriptBindingTest, AHandleCollectedAndItsObjectFreedIsNeverHandedToAnother) {
    // Two collections are needed: the first runs the handle's finalizer, and the second frees the
    // userdata itself.
    Run("first = Orrin.SceneObject('first'); Orrin.SceneObject.Destroy(first); first = nil;"
        "collectgarbage(); collectgarbage()");
    // Repeats creation and destruction so that freed numbers have several chances to be given out
    // again.
    for (int i = 0; i < 3; ++i) {
        Run("later = Orrin.SceneObject('later'); assert(later.name == 'later');"
            "assert(later:AddComponent(Tests.Gauge).sceneObject == later);"
            "Orrin.SceneObject.Destroy(later); later = nil; collectgarbage(); collectgarbage()");
    }
    Run("a = Orrin.SceneObject('a'); b = Orrin.SceneObject('b')");
    EXPECT_EQ(Eval<std::string>("a.name .. b.name"), "ab");
    EXPECT_TRUE(
        Eval<bool>("not rawequal(a, b) and rawequal(a, a:AddComponent(Tests.Gauge).sceneObject)"));
}

TEST_F(ScriptBindingTest, AHandleEmptiedByItsFinalizerIsNeverGivenOutAgain) {
    // Runs the finalizer by hand while go still refers to the userdata. Looking the object up
    // again must then produce a fresh handle, not the emptied one.
    Run("debug.getmetatable(go).__gc(go); again = g.sceneObject");
    EXPECT_FALSE(Eval<bool>("rawequal(again, go)"));
    EXPECT_EQ(Eval<std::string>("again.name"), "dial");
    // Collecting the emptied handle runs its finalizer once more. That must not drop the entry
    // that now belongs to the new handle, or the next lookup would make a third.
    Run("go = nil; collectgarbage(); collectgarbage()");
    EXPECT_TRUE(Eval<bool>("rawequal(again, g.sceneObject)"));
}

TEST_F(ScriptBindingTest, OneFunctionGivesOneCallbackThatAddsAndRemoves) {
    // Plain assignment replaces the callbacks, while a table with '+=' or '-=' adds or removes
    // one. The event goes from f to f and h, then to h, so the click records just 'h'. Removal
    // works because the same Lua function yields an equal callback both times.
    Run("hits = {}; f = function(o) hits[#hits + 1] = 'f' .. o.name end;"
        "h = function(o) hits[#hits + 1] = 'h' end;"
        "g.onClick = f; g.onClick = {'+=', h}; g.onClick = {'-=', f}; g:Click()");
    EXPECT_TRUE(Eval<bool>("#hits == 1 and hits[1] == 'h'"));
    // Assigning nil empties the event, so the second click adds no hit.
    Run("g.onClick = nil; g:Click()");
    EXPECT_EQ(Eval<long long>("#hits"), 1);
    // The same function made into a callback of another type is refused.
    Run("g.onClick = f");
    EXPECT_NE(ErrorOf("g.onTap = f").find("another type"), std::string::npos);
}

TEST_F(ScriptBindingTest, NativeCodeMakesCallbacksFromFunctionsOnTheStackTop) {
    Run("hits = ''; a = function(o) hits = hits .. 'a' end; b = function(o) hits = hits .. 'b' "
        "end");
    auto fromGlobal = [&](const char* name) {
        lua_getglobal(L, name);
        // The index -1 is relative to the stack top. A conversion that pushed something before
        // reading it would take the wrong value. The callback has to keep the function by itself,
        // since the stack slot is popped before it is used.
        Clicked callback = Lua::Convert<Clicked>::Check(L, -1);
        lua_pop(L, 1);
        return callback;
    };
    Clicked a = fromGlobal("a");
    Clicked b = fromGlobal("b");
    EXPECT_FALSE(a == b);
    a(nullptr);
    b(nullptr);
    EXPECT_EQ(Eval<std::string>("hits"), "ab");
}

TEST_F(ScriptBindingTest, AScriptErrorInACallbackIsLoggedAndTheStackKept) {
    Run("g.onClick = function() error('inside') end");
    ExpectLogged("inside");
    // The error is raised inside the callback and logged there, so Run returns normally. A message
    // or handler left on the Lua stack would show up as a higher top.
    int top = lua_gettop(L);
    Run("g:Click()");
    EXPECT_EQ(lua_gettop(L), top);
}

TEST_F(ScriptBindingTest, ReleasedCallbacksLeaveTheCacheOnTheNextTick) {
    // Walks the global table __LuaDelegate, which holds an entry for a cached callback.
    auto countEntries = [&] {
        return Eval<long long>(
            "(function() local n = 0 for _ in pairs(__LuaDelegate) do n = n + 1 end return n "
            "end)()");
    };
    // Clears out leftovers first, so that a collection during the loop does not shift the count
    // taken as the baseline.
    Run("collectgarbage()");
    long long before = countEntries();
    for (int i = 0; i < 200; ++i) {
        // Each chunk is compiled anew, so its function is a new value and gets an entry of its
        // own.
        Run("g.onClick = {'+=', function() end}");
    }
    EXPECT_EQ(countEntries(), before + 200);
    Run("g.onClick = nil");
    // Clearing the event releases the callbacks, but their entries are removed by the tick, so the
    // count is taken after it.
    Lua::Runtime::Of(L).Tick();
    EXPECT_EQ(countEntries(), before);
}

TEST_F(ScriptBindingTest, ValueFormsCarryOperatorsAndChangeInPlace) {
    // The product binds first: (1, 2, 3) + (2, 2, 2) = (3, 4, 5).
    Run("v = Orrin.Vector3(1, 2, 3) + Orrin.Vector3(1, 1, 1) * 2");
    EXPECT_TRUE(Eval<bool>("v.x == 3 and v.y == 4 and v.z == 5"));
    // Set changes v itself. The magnitude is taken before Normalize: the root of 0 + 9 + 16 is 5,
    // and y then becomes 3 / 5 = 0.6.
    Run("v:Set(0, 3, 4); n = v.magnitude; v:Normalize()");
    EXPECT_DOUBLE_EQ(Eval<double>("n"), 5.0);
    EXPECT_NEAR(Eval<double>("v.y"), 0.6, 1e-6);
    EXPECT_TRUE(Eval<bool>("Orrin.Vector3.up == Orrin.Vector3(0, 1, 0)"));
    // A quarter turn about the y axis takes forward to right. The difference is compared with a
    // small limit because the rotation is computed in floating point.
    EXPECT_TRUE(
        Eval<bool>("(Orrin.Quaternion.Euler(0, 90, 0) * Orrin.Vector3.forward - "
                   "Orrin.Vector3.right).magnitude < 1e-5"));
    // pcall puts its own success flag first; the three values that follow are the converted
    // colour, which for pure red is hue 0, saturation 1 and value 1.
    Run("ok, h, s, val = pcall(Orrin.Color.RGBToHSV, Orrin.Color(1, 0, 0))");
    EXPECT_TRUE(Eval<bool>("ok and h == 0 and s == 1 and val == 1"));
}

TEST_F(ScriptBindingTest, AStaticEventOfTheHostTakesAndDropsScriptFunctions) {
    SceneObject* dial = SceneObject::Find("dial");
    ASSERT_NE(dial, nullptr);
    Run("heard = 0; f = function(o) heard = heard + 1; last = o.name end;"
        "Tests.Gauge.onAnnounce = {'+=', f}");
    // Raised from C++ with a native pointer, so the script sees the object through its handle and
    // can read its name.
    Gauge::Announced().Raise(dial);
    EXPECT_TRUE(Eval<bool>("heard == 1 and last == 'dial'"));
    Run("Tests.Gauge.onAnnounce = {'-=', f}");
    Gauge::Announced().Raise(dial);
    EXPECT_EQ(Eval<long long>("heard"), 1);
    EXPECT_NE(ErrorOf("local x = Tests.Gauge.onAnnounce").find("can only be assigned"),
              std::string::npos);
}

TEST_F(ScriptBindingTest, AnObjectPassedToACallbackByReferenceArrivesAsItsHandle) {
    Run("g.onSeen = function(o, n) seen = o; count = n end");
    SceneObject* dial = SceneObject::Find("dial");
    ASSERT_NE(dial, nullptr);
    // Reaches the same component that the script knows as g, and raises the event natively with a
    // reference and a number.
    dial->GetComponent<Gauge>()->onSeen.Raise(*dial, 4);
    EXPECT_TRUE(Eval<bool>("seen == go and count == 4"));
}
