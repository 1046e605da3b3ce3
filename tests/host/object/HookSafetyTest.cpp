/*
 * Tries each deed from each hook, on a small family of a parent and three children, and checks who
 * is left and which routines still run. The test leaves a Plan in Actor::s_next, the next Actor
 * built takes it, and Act carries it out when the named hook comes round. Deeds planned for
 * OnDisable or OnDestroy happen only in the teardown that ends each round, where the check is that
 * the world ends up empty. Two further tests cover a routine that finishes at once and work
 * installed while its own phase is running.
 */
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/ScriptComponent.h"
#include "host/object/Transform.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Orrin;

namespace {

// Failures show a deed by its number, so "Awake deed 0" is DestroySelf in Awake. A new deed also
// needs an entry in the test's list and a case in both switches.
enum class Deed {
    DestroySelf,
    DestroySelfLater,
    DestroyParent,
    DestroySiblings,
    AddComponents,
    StopRoutines,
    SwitchOffParent,
};

struct Plan {
    // Matched by its text against the names passed to Act. "Routine" is not a hook but stands for
    // a step of Tick.
    std::string hook;
    Deed deed;
};

/// Does one deed, once, in the hook its plan names. The plan is taken at construction, since
/// Awake and OnEnable run inside AddComponent.
class Actor : public ScriptComponent {
    ORRIN_OBJECT(Actor, ScriptComponent)
public:
    // Must be filled right before the AddComponent call it is meant for, since whichever Actor is
    // built next takes it.
    static inline std::optional<Plan> s_next;

    // Emptying the slot leaves the Actors that a deed adds without a plan. Otherwise an
    // AddComponents deed in Awake would add Actors without end.
    Actor() : m_plan(std::exchange(s_next, std::nullopt)) {}

    void Awake() override { Act("Awake"); }
    void OnEnable() override {
        // The first step of Tick runs inside this call, so a deed planned for "Routine" happens
        // before the handle is assigned. The OnEnable deed comes after it and so finds a routine
        // to stop.
        routine = StartRoutine(Tick());
        Act("OnEnable");
    }
    void Start() override { Act("Start"); }
    void Update() override { Act("Update"); }
    void LateUpdate() override { Act("LateUpdate"); }
    void FixedUpdate() override { Act("FixedUpdate"); }
    void OnDisable() override { Act("OnDisable"); }
    void OnDestroy() override { Act("OnDestroy"); }

    RoutineHandle routine;
    int ticks = 0;

private:
    // Never ends by itself; it has to be stopped, or go with its component.
    Routine Tick() {
        for (;;) {
            ++ticks;
            Act("Routine");
            co_await NextFrame();
        }
    }

    void Act(const char* hook) {
        if (!m_plan || m_done || m_plan->hook != hook) {
            return;
        }
        // Set before the deed, because the deed can bring the same hook round again: destroying
        // the object from OnDisable is one way.
        m_done = true;
        SceneObject& self = sceneObject();
        // Several deeds use this without a null check. It holds because the one Actor given a plan
        // sits on a child; the Actor on the parent has none and returned above.
        Transform* parent = self.transform().parent();
        switch (m_plan->deed) {
            case Deed::DestroySelf:
                Object::DestroyImmediate(&self);
                break;
            case Deed::DestroySelfLater:
                Object::Destroy(&self);
                break;
            case Deed::DestroyParent:
                Object::DestroyImmediate(&parent->sceneObject());
                break;
            case Deed::DestroySiblings: {
                // The siblings are gathered first because destroying one changes the child list
                // being walked. Refs are kept because one sibling's hooks could take another with
                // it.
                std::vector<Ref<SceneObject>> siblings;
                for (Transform* child : parent->children()) {
                    if (&child->sceneObject() != &self) {
                        siblings.emplace_back(&child->sceneObject());
                    }
                }
                for (auto& sibling : siblings) {
                    Object::DestroyImmediate(sibling.TryGet());
                }
                break;
            }
            case Deed::AddComponents:
                self.AddComponent<Actor>();
                // The last child is "after", so one Actor goes on the acting object and one on its
                // sibling.
                parent->GetChild(parent->childCount() - 1).sceneObject().AddComponent<Actor>();
                break;
            case Deed::StopRoutines:
                // From inside the routine this stops the routine that is running.
                StopRoutine(routine);
                // Needed besides the line above: in the first step of Tick the handle is still
                // empty, and this call reaches the routine without it.
                StopAllRoutines();
                break;
            case Deed::SwitchOffParent:
                parent->sceneObject().SetActive(false);
                break;
        }
    }

    std::optional<Plan> m_plan;
    bool m_done = false;
};
ORRIN_DEFINE_TYPE(Actor, "Tests.Actor")

class HookSafetyTest : public Testing::HostFixture {};

}  // namespace

TEST_F(HookSafetyTest, HooksMayDestroyTheirFamilyAddComponentsAndStopTheirRoutines) {
    const char* hooks[] = {"Awake",       "OnEnable", "Start",     "Update",   "LateUpdate",
                           "FixedUpdate", "Routine",  "OnDisable", "OnDestroy"};
    const Deed deeds[] = {Deed::DestroySelf,     Deed::DestroySelfLater, Deed::DestroyParent,
                          Deed::DestroySiblings, Deed::AddComponents,    Deed::StopRoutines,
                          Deed::SwitchOffParent};
    for (const char* hook : hooks) {
        for (Deed deed : deeds) {
            SCOPED_TRACE(std::string(hook) + " deed " + std::to_string(static_cast<int>(deed)));
            auto* parent = new SceneObject("parent");
            // Indices used below: 0 is the parent, 1 "before", 2 "actor" and 3 "after".
            std::vector<Ref<SceneObject>> family{parent};
            for (const char* name : {"before", "actor", "after"}) {
                auto* child = new SceneObject(name);
                child->transform().SetParent(&parent->transform());
                family.emplace_back(child);
            }
            // These three are added while s_next is empty, so they carry no plan. They also have
            // to be in place before the planned Actor, whose deed may run inside its own
            // AddComponent.
            family[1]->AddComponent<Actor>();
            family[3]->AddComponent<Actor>();
            parent->AddComponent<Actor>();
            Actor::s_next = Plan{hook, deed};
            // Kept as a Ref because the deed may destroy the component before the checks look at
            // it.
            Ref<Actor> actor(&family[2]->AddComponent<Actor>());
            Frames(3);

            // Nothing has been disabled or destroyed by now for these two hooks, so their deeds
            // are still to come and there is no result to check.
            bool ran = std::string(hook) != "OnDisable" && std::string(hook) != "OnDestroy";
            if (ran) {
                switch (deed) {
                    case Deed::DestroySelf:
                    case Deed::DestroySelfLater:
                        EXPECT_FALSE(family[2]);
                        EXPECT_TRUE(family[1] && family[3] && family[0]);
                        break;
                    case Deed::DestroyParent:
                        for (auto& each : family) {
                            EXPECT_FALSE(each);
                        }
                        break;
                    case Deed::DestroySiblings:
                        EXPECT_FALSE(family[1] || family[3]);
                        EXPECT_TRUE(family[2] && family[0]);
                        break;
                    case Deed::AddComponents: {
                        std::vector<Component*> found;
                        family[2]->GetComponents(Actor::StaticType(), found);
                        family[3]->GetComponents(Actor::StaticType(), found);
                        // Each of the two objects had one Actor and got one more; both calls add
                        // to the same list.
                        EXPECT_EQ(found.size(), 4u);
                        break;
                    }
                    case Deed::StopRoutines:
                        // In Awake there was nothing to stop yet: OnEnable starts it after.
                        ASSERT_TRUE(actor);
                        EXPECT_EQ(actor->runningRoutines(), std::string(hook) == "Awake" ? 1 : 0);
                        EXPECT_EQ(static_cast<bool>(actor->routine), std::string(hook) == "Awake");
                        break;
                    case Deed::SwitchOffParent:
                        EXPECT_FALSE(family[0]->activeSelf());
                        EXPECT_FALSE(family[2]->activeInHierarchy());
                        EXPECT_EQ(actor->runningRoutines(), 0);
                        break;
                }
            }
            // The teardown runs the disable and destroy hooks, with their deeds.
            Object::DestroyImmediate(family[0].TryGet());
            // Picks up members that outlived the parent, so that the next round starts with an
            // empty world.
            for (auto& each : family) {
                Object::DestroyImmediate(each.TryGet());
            }
            // Gives a deferred Destroy made during the teardown its end of frame before the count.
            Frames(1);
            EXPECT_EQ(world().objectCount(), 0u);
        }
    }
}

TEST_F(HookSafetyTest, ARoutineThatEndsInItsFirstStepIsGoneWhenTheCallReturns) {
    auto* object = new SceneObject("object");
    auto& owner = object->AddComponent<ScriptComponent>();
    int steps = 0;
    // A coroutine lambda reads its captures from the closure object, so the closure is a named
    // local that outlives the routine.
    auto once = [&]() -> Routine {
        ++steps;
        co_return;
    };
    RoutineHandle handle = owner.StartRoutine(once());
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(owner.runningRoutines(), 0);
    Frames(2);
    EXPECT_EQ(steps, 1);
}

TEST_F(HookSafetyTest, WorkThatInstallsWorkInItsOwnPhaseRunsOnceAFrame) {
    std::vector<std::string> runs;
    // Work runs in ascending order within the phase, so the -1 entries added below sort ahead of
    // this 5.
    world().Install(Phase::Update, 5, [&] {
        runs.push_back("first");
        // True in the first frame only: by the second call the list already holds "first", "early"
        // and "first".
        if (runs.size() == 1) {
            // Enough entries to move the list if it grew while being walked.
            for (int i = 0; i < 32; ++i) {
                // Takes i by value because the loop is over when this runs. Only entry 0 writes,
                // so 32 entries leave a single "early".
                world().Install(Phase::Update, -1, [&runs, i] {
                    if (i == 0) {
                        runs.push_back("early");
                    }
                });
            }
        }
    });
    Frames(1);
    // Entries added during the walk wait for the next frame, even those that sort before the one
    // running.
    EXPECT_EQ(runs, (std::vector<std::string>{"first"}));
    Frames(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"first", "early", "first"}));
}
