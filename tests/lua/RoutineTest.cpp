/*
 * Runs Lua functions as host routines and steps them frame by frame, then checks how the binding
 * pass spreads its registrations over frames. Both kinds of routine are started through
 * StartRoutine, which runs the first step at once; Frames drives the rest. The last test resumes a
 * pass directly, without a host.
 */
#include "host/object/SceneObject.h"
#include "host/object/ScriptComponent.h"
#include "lua/BindingPass.h"
#include "lua/ScriptFixture.h"
#include "lua/ScriptRoutine.h"

#include <gtest/gtest.h>

using namespace Orrin;

namespace {

class ScriptRoutineTest : public Testing::ScriptFixture {
protected:
    RoutineHandle Start(const std::string& function) {
        // Goes through a global to get the function value onto the Lua stack, where ScriptRoutine
        // reads it. The slot is popped before the routine starts.
        Run("__routine = " + function);
        lua_getglobal(L, "__routine");
        auto body = Lua::ScriptRoutine(L, -1);
        lua_pop(L, 1);
        return host->StartRoutine(std::move(body));
    }
    // Has to be declared before host, whose initializer adds a component to it.
    SceneObject* object = new SceneObject("host");
    ScriptComponent* host = &object->AddComponent<ScriptComponent>();
};

// Shared by the tests that count registrations, so they reset it to 0 before starting.
int s_registered = 0;
void Register(lua_State*) {
    ++s_registered;
}
std::vector<Lua::Registration> Entries(int count) {
    return std::vector<Lua::Registration>(static_cast<std::size_t>(count), &Register);
}

}  // namespace

TEST_F(ScriptRoutineTest, AScriptThreadWaitsOnTheHostsWaits) {
    Run("steps = {}");
    Start(R"(function()
        steps[#steps + 1] = 'begin'
        coroutine.yield()
        steps[#steps + 1] = 'next frame'
        coroutine.yield(0.1)
        steps[#steps + 1] = 'seconds'
        coroutine.yield(Orrin.WaitForEndOfFrame())
        steps[#steps + 1] = 'end of frame'
    end)");
    EXPECT_EQ(Eval<long long>("#steps"), 1);  // the first step runs at once
    Frames(1);
    EXPECT_EQ(Eval<std::string>("steps[2]"), "next frame");
    // The wait of 0.1 seconds is still running after two more frames and is over within four.
    Frames(2);
    EXPECT_EQ(Eval<long long>("#steps"), 2);
    Frames(2);
    EXPECT_EQ(Eval<std::string>("steps[4]"), "end of frame");  // same frame as the seconds
    EXPECT_EQ(host->runningRoutines(), 0);
}

TEST_F(ScriptRoutineTest, AnErrorInAScriptThreadEndsItAndIsLogged) {
    Start("function() coroutine.yield(); error('thread broke') end");
    ExpectLogged("thread broke");
    // The first frame resumes the thread into the error; the routine must then be gone and not be
    // resumed again.
    Frames(2);
    EXPECT_EQ(host->runningRoutines(), 0);
}

TEST_F(ScriptRoutineTest, TheBindingPassReportsProgressOverNineteenFrames) {
    s_registered = 0;
    std::vector<int> reports;
    int completedAt = -1;
    int frame = 0;
    // The counts add up to 500, the total expected at the end. The empty "Ads" entry shows that a
    // registry with nothing to register does not hold up the pass.
    std::vector<Lua::Registry> registries = {
        {"Custom", 3, +[] { return Entries(175); }},   {"Engine", 0, +[] { return Entries(109); }},
        {"Ads", 2, +[] { return Entries(0); }},        {"Dll", 2, +[] { return Entries(101); }},
        {"EngineUI", 1, +[] { return Entries(110); }}, {"Extension", 4, +[] { return Entries(4); }},
        {"Log", 5, +[] { return Entries(1); }},
    };
    host->StartRoutine(Lua::BindingPass(
        L, registries, [&](int p) { reports.push_back(p); }, [&] { completedAt = frame; }));
    // Checked before the first frame, so these ran inside StartRoutine.
    EXPECT_EQ(s_registered, 17);
    // The completion callback reads frame by reference, so the loop must use that same variable.
    // It runs one frame past the expected 19 to show that the pass ended by itself.
    for (frame = 1; frame <= 20; ++frame) {
        Frames(1);
    }
    std::vector<int> expected = {0, 2};
    // Adds the 19 steps from 5 to 95. With 0, 2 and 100 that makes 22 reports, and a repeated or
    // skipped percentage would break the comparison.
    for (int p = 5; p <= 95; p += 5) {
        expected.push_back(p);
    }
    expected.push_back(100);
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(completedAt, 19);
    EXPECT_EQ(s_registered, 500);
}

TEST(BindingPassTest, WithoutProgressEverythingRunsInTheStartingCall) {
    s_registered = 0;
    bool done = false;
    // A null Lua state will do because Register ignores its argument. With no progress callback,
    // the pass does not split its work over frames.
    auto pass = Lua::BindingPass(nullptr, {{"Engine", 0, +[] { return Entries(30); }}}, nullptr,
                                 [&] { done = true; });
    Wait next;
    // False means that the routine has finished, so the wait in next is not used.
    EXPECT_FALSE(pass->Resume(next));
    EXPECT_TRUE(done);
    EXPECT_EQ(s_registered, 30);
}
