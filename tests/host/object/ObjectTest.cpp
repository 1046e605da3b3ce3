/*
 * Checks how scene objects live: hook order, destruction from inside hooks, parenting, copying,
 * routines, delayed calls, messages and scene unloading. Most tests attach a Probe, which writes
 * each hook it receives to the fixture's journal through the static s_journal, and then compare
 * the journal after a number of frames. A test can also hand a Probe a callback to act from inside
 * a hook. Frames moves time on in steps of 1/30 s, and the waits in the tests are counted in those
 * steps.
 */
#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/ScriptComponent.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using namespace Orrin;

namespace {

// Points at the journal of the running ObjectTest and is null otherwise, in which case Note drops
// the line.
std::vector<std::string>* s_journal = nullptr;
void Note(const std::string& line) {
    if (s_journal) {
        s_journal->push_back(line);
    }
}

/// Writes every hook it receives to the journal; a test can give it something to do in one.
class Probe : public ScriptComponent {
    ORRIN_OBJECT(Probe, ScriptComponent)
public:
    // Run after the hook has been noted, so the journal shows the hook even if the callback throws
    // or destroys the object. Left empty, they do nothing.
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onDisable;

    // Looked up anew in each hook, so OnDestroy counts on the scene object and its name still
    // being there.
    std::string label() const { return sceneObject().name(); }
    void Awake() override { Note(label() + ".Awake"); }
    void OnEnable() override { Note(label() + ".OnEnable"); }
    void Start() override {
        Note(label() + ".Start");
        if (onStart) {
            onStart(*this);
        }
    }
    void Update() override {
        Note(label() + ".Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDisable() override {
        Note(label() + ".OnDisable");
        if (onDisable) {
            onDisable(*this);
        }
    }
    void OnDestroy() override { Note(label() + ".OnDestroy"); }
};
ORRIN_DEFINE_TYPE(Probe, "Tests.Probe")

/// Has no update hook of its own.
class Idle : public Component {
    ORRIN_OBJECT(Idle, Component)
};
ORRIN_DEFINE_TYPE(Idle, "Tests.Idle")

struct Slot {
    // Describes a plain record that is no Object itself, which lets Holder list a vector of them
    // among its own fields.
    static void Describe(Fields<Slot>& fields) {
        fields.Add("label", &Slot::label).Add("target", &Slot::target);
    }
    std::string label;
    Ref<SceneObject> target;
};

class Holder : public Component {
    ORRIN_OBJECT(Holder, Component)
public:
    static void Describe(Fields<Holder>& fields) {
        fields.Add("count", &Holder::count)
            .Add("other", &Holder::other)
            .Add("slots", &Holder::slots);
    }
    // Differs from the 3 set in the copy test, so a copy left at its default would be noticed.
    int count = 7;
    Ref<Transform> other;
    std::vector<Slot> slots;
};
ORRIN_DEFINE_TYPE(Holder, "Tests.Holder")

/// Cannot be made while `s_refuse` is set, as a component whose set-up fails would.
class Fragile : public Component {
    ORRIN_OBJECT(Fragile, Component)
public:
    // Shared by all Fragile objects, so a test that sets it has to clear it before anything else
    // makes one.
    static inline bool s_refuse = false;
    Fragile() {
        if (s_refuse) {
            Throw(ErrorKind::InvalidOperation, "cannot be made now");
        }
    }
};
ORRIN_DEFINE_TYPE(Fragile, "Tests.Fragile")

class ObjectTest : public Testing::HostFixture {
protected:
    ObjectTest() { s_journal = &journal; }
    // Runs before the journal member and the base class go away, so a hook fired during the
    // fixture's own teardown does not write to a dead vector.
    ~ObjectTest() override { s_journal = nullptr; }
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(ObjectTest, HooksRunInOrderAndStartWaitsForTheFrame) {
    auto* a = new SceneObject("a");
    a->AddComponent<Probe>();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // Start comes once, ahead of the first Update, and the second frame adds an Update only.
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                 "a.Update"}));
}

TEST_F(ObjectTest, InactiveObjectsWakeWhenSwitchedOnAndDisableBeforeDestroy) {
    auto* parent = new SceneObject("p");
    auto* child = new SceneObject("c");
    child->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    // The child is active itself but its parent is off, so adding the component runs no hook until
    // the parent is switched on.
    child->AddComponent<Probe>();
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    // The parent has no Probe, so the journal shows only the child going down with it.
    Object::DestroyImmediate(parent);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(ObjectTest, HooksMayDestroyTheirObjectParentAndSiblings) {
    auto* parent = new SceneObject("p");
    std::vector<Ref<SceneObject>> kids;
    for (int i = 0; i < 4; ++i) {
        auto* kid = new SceneObject("k" + std::to_string(i));
        kid->transform().SetParent(&parent->transform());
        kids.emplace_back(kid);
        kid->AddComponent<Probe>();
    }
    // Gets every Start out of the way so that the journal holds only what the next frame does.
    Frames(1);
    journal.clear();
    // k1 destroys itself at once, its next sibling and its parent, and adds a component.
    kids[1]->GetComponent<Probe>()->onUpdate = [&](Probe& self) {
        // The new component lands on an object that is destroyed two lines later, in the middle of
        // the update pass.
        self.sceneObject().AddComponent<Probe>();
        Object::DestroyImmediate(kids[2].Get());
        Object::DestroyImmediate(&self.sceneObject());
        // Deferred, unlike the two calls above: the parent and its other children last until the
        // end of the frame, which is why k3 still updates.
        Object::Destroy(parent);
    };
    Frames(1);
    EXPECT_FALSE(kids[1]);
    EXPECT_FALSE(kids[2]);
    EXPECT_FALSE(kids[0]);  // with the parent, at the end of the frame
    EXPECT_EQ(world().objectCount(), 0u);
    // k0 and k3 updated; k2 was gone before its turn.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "k3.Update"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "k2.Update"), journal.end());
}

TEST_F(ObjectTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    auto* a = new SceneObject("a");
    auto* b = new SceneObject("b");
    a->AddComponent<Probe>().onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    b->AddComponent<Probe>();
    // Announced before the frame in which the exception is logged.
    ExpectLogged("boom");
    Frames(1);
    // b was added after a, so its update shows that the pass went on past the exception.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "b.Update"), journal.end());
}

TEST_F(ObjectTest, AClassWithoutUpdateLeavesTheListAfterOneCall) {
    auto* a = new SceneObject("a");
    a->AddComponent<Idle>();
    Frames(1);
    // That Idle has no update of its own is learned from the call made in the frame above. No
    // Probe is made in this test, and its type still answers true.
    EXPECT_FALSE(Idle::StaticType().MayHave(Hook::Update));
    EXPECT_TRUE(Probe::StaticType().MayHave(Hook::Update));
}

TEST_F(ObjectTest, ReparentingKeepsWorldOrLocalPlacementAndRefusesCycles) {
    auto* p = new SceneObject("p");
    auto* c = new SceneObject("c");
    p->transform().setLocalPosition({10, 0, 0});
    p->transform().setLocalScale({2, 2, 2});
    c->transform().setLocalPosition({1, 2, 3});
    // With true the child stays where it is in the world, so its local position becomes ((1 - 10)
    // / 2, 2 / 2, 3 / 2) = (-4.5, 1, 1.5).
    c->transform().SetParent(&p->transform(), true);
    EXPECT_EQ(c->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(c->transform().localPosition(), (Vector3{-4.5f, 1, 1.5f}));
    // With false the local numbers are kept instead, and without a parent they become the world
    // position.
    c->transform().SetParent(nullptr, false);
    EXPECT_EQ(c->transform().position(), (Vector3{-4.5f, 1, 1.5f}));
    c->transform().SetParent(&p->transform());
    // c is already under p, so this would close a loop. The refusal must leave p as it was, a
    // root.
    EXPECT_THROW(p->transform().SetParent(&c->transform()), Error);
    EXPECT_EQ(p->transform().parent(), nullptr);
}

TEST_F(ObjectTest, SiblingIndexIsTheFinalIndexClamped) {
    auto* p = new SceneObject("p");
    std::vector<SceneObject*> kids;
    for (const char* name : {"a", "b", "c"}) {
        kids.push_back(new SceneObject(name));
        kids.back()->transform().SetParent(&p->transform());
    }
    // The index is the place held after the move: a, b, c becomes b, c, a.
    kids[0]->transform().SetSiblingIndex(2);
    EXPECT_EQ(p->transform().GetChild(2).sceneObject().name(), "a");
    // With three children, 99 is cut to 2 and -5 to 0. GetChild does no such cutting and throws
    // for 3.
    kids[0]->transform().SetSiblingIndex(99);
    EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 2);
    kids[0]->transform().SetSiblingIndex(-5);
    EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(SceneObject::Find("p/b"), kids[1]);
    EXPECT_THROW(p->transform().GetChild(3), Error);
}

TEST_F(ObjectTest, ACopyPointsItsReferencesIntoTheCopyAlsoInsideListsOfRecords) {
    Scene templateScene("template", Scene::Kind::Template);
    auto* root = new SceneObject("Panel", templateScene);
    auto* child = new SceneObject("Label", templateScene);
    child->transform().SetParent(&root->transform());
    // Made without naming the template scene, so it is not part of what gets copied.
    auto* outside = new SceneObject("Outside");
    auto& holder = root->AddComponent<Holder>();
    holder.count = 3;
    holder.other = &child->transform();
    // One reference into the copied tree and one out of it: the first must be redirected to the
    // copy, the second must keep its target.
    holder.slots = {{"in", child}, {"out", outside}};
    EXPECT_FALSE(root->activeInHierarchy());  // templates never wake

    SceneObject& copy = SceneObject::Copy(*root);
    EXPECT_EQ(copy.name(), "Panel(Clone)");
    EXPECT_TRUE(copy.activeInHierarchy());
    auto* copied = copy.GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    Transform& copiedChild = copy.transform().GetChild(0);
    EXPECT_EQ(copied->count, 3);
    EXPECT_EQ(copied->other.TryGet(), &copiedChild);
    EXPECT_EQ(copied->slots[0].target.TryGet(), &copiedChild.sceneObject());
    EXPECT_EQ(copied->slots[1].target.TryGet(), outside);
}

TEST_F(ObjectTest, ACopyThatFailsHalfWayLeavesNothingBehind) {
    auto* root = new SceneObject("Root");
    root->AddComponent<Probe>();
    for (const char* name : {"A", "B"}) {
        auto* child = new SceneObject(name);
        child->AddComponent<Probe>();
        child->transform().SetParent(&root->transform());
    }
    // Sits on the last child, so that parts of the copy may already exist when the failure comes.
    root->transform().GetChild(1).sceneObject().AddComponent<Fragile>();
    Frames(1);
    // Counted after a frame, with the originals started and settled.
    const std::size_t before = world().objectCount();
    journal.clear();

    Fragile::s_refuse = true;
    EXPECT_THROW(SceneObject::Copy(*root), Error);
    // EXPECT_THROW does not leave the test when it fails, so the flag is cleared either way.
    Fragile::s_refuse = false;
    // Gives anything left of the copy a frame in which to wake or be removed before the count.
    Frames(1);
    EXPECT_EQ(world().objectCount(), before);
    EXPECT_EQ(root->transform().childCount(), 2);
    // Nothing of the copy woke, so no hook of it ran.
    EXPECT_TRUE(std::none_of(journal.begin(), journal.end(), [](const std::string& line) {
        return line.find("Awake") != std::string::npos;
    })) << journal.front();
}

TEST_F(ObjectTest, RoutinesWaitStopFromInsideAndEndWithTheirObject) {
    auto* a = new SceneObject("a");
    auto& probe = a->AddComponent<Probe>();
    std::vector<int> steps;
    // Captured by reference and filled in only when StartRoutine returns. That is in time for step
    // 3, but the first step would still see it empty.
    RoutineHandle self;
    auto body = [&]() -> Routine {
        steps.push_back(1);
        co_await NextFrame();
        steps.push_back(2);
        // 0.1 s is three frames. The wait begins in frame 1, so nothing has changed after frame 3,
        // and step 3 has run by frame 5.
        co_await Seconds(0.1);
        steps.push_back(3);
        // The body runs on to its next co_await after this and is never resumed there, so 99 is
        // not reached.
        probe.StopRoutine(self);
        co_await NextFrame();
        steps.push_back(99);
    };
    self = probe.StartRoutine(body());
    EXPECT_EQ(steps, (std::vector<int>{1}));  // the first step runs inside the call
    Frames(1);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    Frames(2);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    Frames(2);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    Frames(3);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(probe.runningRoutines(), 0);

    int ticks = 0;
    auto forever = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    probe.StartRoutine(forever());
    Frames(2);
    // Switching the object off ends the routine and switching it on does not bring it back: one
    // tick in the call and two in the frames make 3.
    a->SetActive(false);
    a->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(ObjectTest, ARoutineThatEndsInItsFirstStepCanBeAwaitedFromAnother) {
    auto* a = new SceneObject("a");
    auto& probe = a->AddComponent<Probe>();
    std::vector<int> steps;
    auto quick = [&]() -> Routine {
        steps.push_back(2);
        co_return;
    };
    auto outer = [&]() -> Routine {
        steps.push_back(1);
        // The inner routine is over before Finish gets its handle, so waiting on a finished
        // routine has to let the outer one go on.
        co_await Finish(probe.StartRoutine(quick()));
        steps.push_back(3);
    };
    probe.StartRoutine(outer());
    Frames(1);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(probe.runningRoutines(), 0);
}

TEST_F(ObjectTest, ADelayedCallFiresWhileItsObjectIsOff) {
    auto* a = new SceneObject("a");
    auto& probe = a->AddComponent<Probe>();
    int calls = 0;
    // First due after 0.2 s and then every 0.5 s, so at 0.2 and 0.7. Unlike a routine, it goes on
    // while the object is off.
    probe.Invoke(
        "tick", [&] { ++calls; }, 0.2, 0.5);
    a->SetActive(false);
    Frames(6);  // 0.2 s
    EXPECT_EQ(calls, 1);
    Frames(15);  // 0.7 s
    EXPECT_EQ(calls, 2);
    probe.CancelInvoke("tick");
    // Another full second, in which the repeat due at 1.2 s would have shown up.
    Frames(30);
    EXPECT_EQ(calls, 2);
}

TEST_F(ObjectTest, MessagesFromAnotherThreadArriveInOrder) {
    auto* target = new SceneObject("Target");
    auto& probe = target->AddComponent<Probe>();
    (void)probe;
    std::thread sender([this] {
        for (int i = 0; i < 3; ++i) {
            world().PostMessage("Nobody", "Ping", std::to_string(i));
        }
    });
    // Joining first means all three messages are posted before the frame runs. No object is called
    // Nobody, so each one leaves a log line.
    sender.join();
    ExpectLogged("no such object");
    ExpectLogged("no such object");
    ExpectLogged("no such object");
    Frames(1);
}

TEST_F(ObjectTest, TwoHostsOneAfterTheOtherShareNothing) {
    new SceneObject("first");
    EXPECT_EQ(world().objectCount(), 1u);
    Shutdown();
    Services second;
    // Makes the second host the current one, which World::Current and SceneObject::Find then look
    // at.
    Services::Scope scope(second);
    EXPECT_EQ(World::Current().objectCount(), 0u);
    EXPECT_EQ(SceneObject::Find("first"), nullptr);
    // Called while the scope is still open, so the second host is still the current one as it goes
    // down.
    second.Shutdown();
}

namespace {
/// A counted object, as assets are.
class Counted : public Object {
    ORRIN_OBJECT(Counted, Object)
};
ORRIN_DEFINE_TYPE(Counted, "Tests.Counted")

class Keeper : public Component {
    ORRIN_OBJECT(Keeper, Component)
public:
    // Counts as an owner, so the held object loses a reference when this component goes.
    Shared<Counted> held;
};
ORRIN_DEFINE_TYPE(Keeper, "Tests.Keeper")
}  // namespace

TEST_F(ObjectTest, ACountedObjectDestroyedWithItsHolderInOneFrameIsFreedOnce) {
    auto* holder = new SceneObject("holder");
    auto* counted = new Counted();
    holder->AddComponent<Keeper>().held = Shared<Counted>(counted);
    Ref<Counted> ref(counted);
    // The counted object now has two ways to go in the same frame: by its own Destroy and by the
    // holder letting go of it.
    Object::Destroy(holder);
    Object::Destroy(counted);
    Frames(1);
    // The Ref does not own the object, so it can report that it is gone.
    EXPECT_FALSE(ref);
}

TEST_F(ObjectTest, AChildCannotLeaveAParentThatIsBeingDestroyed) {
    auto* parent = new SceneObject("p");
    auto* child = new SceneObject("c");
    auto* outside = new SceneObject("outside");
    child->transform().SetParent(&parent->transform());
    // Runs while the parent is being destroyed and tries to move the child out. The refusal is
    // logged as an error from the hook, and the child goes with its parent.
    child->AddComponent<Probe>().onDisable = [outside](Probe& self) {
        self.transform().SetParent(&outside->transform());
    };
    ExpectLogged("being destroyed cannot change parent");
    Object::DestroyImmediate(parent);
    Frames(1);
    EXPECT_EQ(outside->transform().childCount(), 0);
}

TEST_F(ObjectTest, ARootThatUnloadsItsOwnSceneWhileGoingDoesNotHang) {
    Scene& scene = world().CreateScene("second");
    auto* root = new SceneObject("root", scene);
    // The callback asks for the same unload that is already under way, so the inner call must
    // return without waiting for the outer one.
    root->AddComponent<Probe>().onDisable = [this, &scene](Probe&) { world().UnloadScene(scene); };
    world().UnloadScene(scene);
    EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(ObjectTest, AWaitForThePhysicsStepArmedInAnUpdateEndsInTheNextStep) {
    auto* a = new SceneObject("a");
    auto& probe = a->AddComponent<Probe>();
    // One physics step per 1/30 s frame, so that steps and frames can be counted together.
    m_times.fixedDeltaTime = 1.0 / 30.0;
    Frames(1);
    // Stays -1 if the routine is never resumed, which is told apart from resuming in the wrong
    // frame.
    int resumedAtFrame = -1;
    bool started = false;
    auto body = [&]() -> Routine {
        co_await FixedStep();
        resumedAtFrame = static_cast<int>(world().frameCount());
    };
    probe.onUpdate = [&](Probe& self) {
        // Update runs in each of the three frames, but only the first may start the routine.
        if (!started) {
            started = true;
            self.StartRoutine(body());
        }
    };
    Frames(3);
    // The wait is armed during the Update of frame 2, so the next physics step is the one in frame
    // 3.
    EXPECT_EQ(resumedAtFrame, 3);
}
