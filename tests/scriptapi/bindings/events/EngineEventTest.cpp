/*
 * Checks that scripts and native code share one list of listeners per event, whichever side adds,
 * removes or invokes. The fixture owns three events with different argument lists and registers
 * the shared binding of each list before the class derived from it. It then puts pointers to the
 * events into script globals, so a test reaches the same object from both sides.
 */
#include "base/EngineEvent.h"
#include "lua/Class.h"
#include "scriptapi/BindingsFixture.h"
#include "scriptapi/bindings/events/LuaEngineEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ToggleChanged : Orrin::EngineEvent<bool> {};
struct SliderChanged : Orrin::EngineEvent<float> {};
struct SelectionChanged : Orrin::EngineEvent<std::string, int, int> {};

class EngineEventTest : public Dorva::Testing::BindingsFixture {
protected:
    EngineEventTest() {
        // As the event classes of the UI register themselves: the shared binding first.
        Dorva::LuaEngineEvent_bool::reg(L);
        Lua::Class<ToggleChanged, Orrin::EngineEvent<bool>>(L, "Tests.ToggleChanged");
        Dorva::LuaEngineEvent_float::reg(L);
        Lua::Class<SliderChanged, Orrin::EngineEvent<float>>(L, "Tests.SliderChanged");
        Dorva::LuaEngineEvent_bool::reg(L);  // a second user changes nothing
        Dorva::LuaEngineEvent_string_int_int::reg(L);
        Lua::Class<SelectionChanged, Orrin::EngineEvent<std::string, int, int>>(
            L, "Tests.SelectionChanged");
        // Only the address is handed over; the event stays a member of the fixture.
        Lua::Convert<ToggleChanged*>::Push(L, &toggle);
        lua_setglobal(L, "toggle");
        Lua::Convert<SliderChanged*>::Push(L, &slider);
        lua_setglobal(L, "slider");
        Lua::Convert<SelectionChanged*>::Push(L, &selection);
        lua_setglobal(L, "selection");
    }
    // The destructor's body runs before the members are destroyed, so no global is left pointing
    // at a dead event. One nil is enough, since Lua fills the missing values of an assignment with
    // nil.
    ~EngineEventTest() override { Run("toggle, slider, selection = nil"); }

    ToggleChanged toggle;
    SliderChanged slider;
    SelectionChanged selection;
};

TEST_F(EngineEventTest, AddingAndRemovingOneFunctionLeavesTheListenersAsTheyWere) {
    std::vector<std::string> heard;
    toggle.AddListener([&](bool on) { heard.push_back(on ? "native on" : "native off"); });
    Run("f = function(on) seen = on end; toggle:AddListener(f)");
    // The native listener and the script function count in the same list.
    EXPECT_EQ(toggle.GetListenerCount(), 2);
    toggle.Invoke(true);
    EXPECT_TRUE(Eval<bool>("seen == true"));
    // Invoked from the script, the event reaches the native listener too, which adds 'native off'
    // to heard.
    Run("toggle:Invoke(false)");
    EXPECT_TRUE(Eval<bool>("seen == false"));
    EXPECT_EQ(heard, (std::vector<std::string>{"native on", "native off"}));
    // The listener is found again by the same function value, f; the native one stays.
    Run("toggle:RemoveListener(f)");
    EXPECT_EQ(toggle.GetListenerCount(), 1);
    EXPECT_EQ(Eval<long long>("toggle:GetListenerCount()"), 1);
}

TEST_F(EngineEventTest, InvokeConvertsItsArgumentsAndAFailingListenerStopsNoOne) {
    // The failing listener is added first, so the value that the second one stores proves that the
    // call went on after the error.
    Run("got = {}; slider:AddListener(function(v) error('first fails') end);"
        "slider:AddListener(function(v) got[#got + 1] = v end)");
    ExpectLogged("first fails");
    Run("slider:Invoke(0.5)");
    // 0.5 is exact as a float, so it comes back equal.
    EXPECT_TRUE(Eval<bool>("#got == 1 and got[1] == 0.5"));
    Run("selection:AddListener(function(t, a, b) picked = t .. a .. b end);"
        "selection:Invoke('word', 1, 3)");
    // The numbers arrive as integers; as floats they would be joined as 1.0 and 3.0.
    EXPECT_EQ(Eval<std::string>("picked"), "word13");
    struct Case {
        const char* code;
        const char* error;
    };
    // A function that has been added as a listener for bool events cannot also serve float events.
    // In the last case the dot call passes toggle as the object, and the message names the shared
    // binding, not the derived class.
    const Case cases[] = {
        {"slider:Invoke('high')", "number expected"},
        {"toggle:AddListener(nil)", "function expected"},
        {"toggle:AddListener(5)", "function expected"},
        {"g = function() end; toggle:AddListener(g); slider:AddListener(g)", "another type"},
        {"slider.AddListener(toggle, function() end)", "arg 1 is not type of LuaEngineEvent_float"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.code);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
    }
}

}  // namespace
