/*
 * Steps the physics world and checks which trigger reports reach which objects. Zone and Ball
 * build the two partners, each with a TriggerLog that writes what it hears to the fixture's
 * journal through s_journal. Step empties the journal, runs one simulation step and returns the
 * lines, so an expected list covers that step alone. The lists are compared in order, which also
 * fixes who hears first.
 */
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/MeshCollider.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Orrin;

namespace {

// Points to the running test's journal, set in the fixture's constructor and cleared in its
// destructor. Note writes through it without a check, so reports may be heard only while a
// TriggerTest lives.
std::vector<std::string>* s_journal = nullptr;

/// Writes each trigger report its object hears: "owner enter other".
class TriggerLog : public Component {
    ORRIN_OBJECT(TriggerLog, Component)
public:
    // An optional extra reaction for tests that change the scene in the middle of a report. It
    // runs after the line is written, so the enter stays in the journal even if the hook destroys
    // the partner.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider& other) {
        // The second name is that of the collider's own object, not of the body carrying it, which
        // matters once colliders sit on children.
        s_journal->push_back(name() + " " + what + " " + other.name());
    }
};
ORRIN_DEFINE_TYPE(TriggerLog, "Tests.TriggerLog")

class TriggerTest : public Testing::HostFixture {
protected:
    TriggerTest() { s_journal = &journal; }
    ~TriggerTest() override { s_journal = nullptr; }

    /// A 4-unit trigger box at the origin.
    SceneObject& Zone() {
        auto* zone = new SceneObject("zone");
        auto& box = zone->AddComponent<BoxCollider>();
        box.setSize({4, 4, 4});
        box.setIsTrigger(true);
        zone->AddComponent<TriggerLog>();
        return *zone;
    }
    /// A kinematic ball of radius 0.5, far from the zone.
    SceneObject& Ball(std::string name = "ball", bool body = true) {
        auto* ball = new SceneObject(std::move(name));
        ball->transform().setPosition({10, 0, 0});
        ball->AddComponent<SphereCollider>();
        // Without a body the ball is just a collider and a log; tests use this for child parts and
        // for the cases where a body is absent on purpose.
        if (body) {
            ball->AddComponent<Rigidbody>().setIsKinematic(true);
        }
        ball->AddComponent<TriggerLog>();
        return *ball;
    }
    // Returns a copy, so a later step does not change lines a test already holds.
    std::vector<std::string> Step() {
        journal.clear();
        Physics::Simulate(0.02f);
        return journal;
    }
    using Lines = std::vector<std::string>;
    std::vector<std::string> journal;
};

TEST_F(TriggerTest, ABodyMovedByItsTransformEntersStaysAndLeaves) {
    Zone();
    SceneObject& ball = Ball();
    EXPECT_EQ(Step(), Lines{});
    // The zone's face is at x 2. Radius 0.5 puts the ball's near edge at 1.9 here, and at 2.1 for
    // the later move to 2.6, which is just outside.
    ball.transform().setPosition({2.4f, 0, 0});  // overlapping the face only
    EXPECT_EQ(Step(), (Lines{"zone enter ball", "ball enter zone"}));
    // Deep inside, the ball touches no face, yet the contact has to go on: the trigger counts as a
    // volume, not as a surface.
    ball.transform().setPosition({0, 0, 0});  // wholly inside
    EXPECT_EQ(Step(), (Lines{"zone stay ball", "ball stay zone"}));
    ball.transform().setPosition({2.6f, 0, 0});
    EXPECT_EQ(Step(), (Lines{"zone exit ball", "ball exit zone"}));
    // An exit is told once; the step after it is silent.
    EXPECT_EQ(Step(), Lines{});
}

// A contact needs at least one trigger and at least one body, and the body may be on either
// partner. The ball is put at the zone's centre, so overlap is given in all cases and the flags
// alone decide.
TEST_F(TriggerTest, ContactsNeedATriggerAndABodyOnOneSide) {
    struct Case {
        const char* what;
        bool zoneIsTrigger;
        bool ballHasBody;
        bool zoneHasBody;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"trigger and body", true, true, false, true},
        {"trigger on a body, plain ball", true, false, true, true},
        {"no body", true, false, false, false},
        {"no trigger", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& zone = Zone();
        zone.GetComponent<BoxCollider>()->setIsTrigger(c.zoneIsTrigger);
        if (c.zoneHasBody) {
            zone.AddComponent<Rigidbody>().setIsKinematic(true);
        }
        SceneObject& ball = Ball("ball", c.ballHasBody);
        ball.transform().setPosition({0, 0, 0});
        EXPECT_EQ(!Step().empty(), c.reported);
        // Both partners go before the next case. A zone left over would overlap the next ball and
        // report on its own account.
        Object::DestroyImmediate(&zone);
        Object::DestroyImmediate(&ball);
    }
}

TEST_F(TriggerTest, SwitchingAColliderOffAndOnReportsAFreshEnter) {
    Zone();
    SceneObject& ball = Ball();
    ball.transform().setPosition({0, 0, 0});
    // Takes the first enter out of the way, so that what follows starts from a standing contact.
    Step();
    auto& sphere = *ball.GetComponent<SphereCollider>();
    // Off and on again with no step between still ends the old contact; otherwise the next step
    // would say "stay".
    sphere.setEnabled(false);
    sphere.setEnabled(true);
    EXPECT_EQ(Step(), (Lines{"zone enter ball", "ball enter zone"}));
    // Switched off it leaves without an exit; the object switched off likewise.
    ball.SetActive(false);
    EXPECT_EQ(Step(), Lines{});
    ball.SetActive(true);
    EXPECT_EQ(Step(), (Lines{"zone enter ball", "ball enter zone"}));
    // Turning the trigger into a solid ends the contact; turning it back begins one.
    SceneObject* zone = SceneObject::Find("zone");
    // Here the collider remains in the world and only stops being a trigger, so an exit is told,
    // unlike when it is switched off.
    zone->GetComponent<BoxCollider>()->setIsTrigger(false);
    EXPECT_EQ(Step(), (Lines{"zone exit ball", "ball exit zone"}));
    zone->GetComponent<BoxCollider>()->setIsTrigger(true);
    EXPECT_EQ(Step(), (Lines{"zone enter ball", "ball enter zone"}));
}

// The zone hears of the collider, so its line names "part" and not "body". On the other side both
// the part and the object with the rigidbody hear of the zone, which makes three lines.
TEST_F(TriggerTest, TheBodysObjectHearsOfItsChildColliders) {
    Zone();
    auto* body = new SceneObject("body");
    body->transform().setPosition({10, 0, 0});
    body->AddComponent<Rigidbody>().setIsKinematic(true);
    body->AddComponent<TriggerLog>();
    SceneObject& part = Ball("part", false);
    part.transform().SetParent(&body->transform(), false);
    // Puts the part on its body's origin, replacing the position Ball gave it.
    part.transform().setLocalPosition({0, 0, 0});
    Step();
    // Only the body is moved; the part's collider has to follow as its child.
    body->transform().setPosition({0, 0, 0});
    EXPECT_EQ(Step(), (Lines{"zone enter part", "part enter zone", "body enter zone"}));
}

// The part overlaps the zone from the start, but neither has a body, so the first step is silent.
// Adding a rigidbody to the parent has to take in colliders that were already below it.
TEST_F(TriggerTest, AParentMadeABodyLaterCarriesItsChildIntoContacts) {
    Zone();
    auto* carrier = new SceneObject("carrier");
    SceneObject& part = Ball("part", false);
    part.transform().SetParent(&carrier->transform(), false);
    part.transform().setLocalPosition({0, 0, 0});
    EXPECT_EQ(Step(), Lines{});
    auto& body = carrier->AddComponent<Rigidbody>();
    body.setIsKinematic(true);
    EXPECT_EQ(Step(), (Lines{"zone enter part", "part enter zone"}));
    // A body that goes away takes its contacts with it.
    Object::DestroyImmediate(&body);
    EXPECT_EQ(Step(), (Lines{"zone exit part", "part exit zone"}));
}

// The zone hears first, and its hook destroys the ball while the ball's own report is still due.
// That report is dropped, and the next step brings no exit for the vanished partner.
TEST_F(TriggerTest, AHookThatDestroysThePartnerEndsItsReports) {
    SceneObject& zone = Zone();
    SceneObject& ball = Ball();
    zone.GetComponent<TriggerLog>()->onEnter = [](Collider& other) {
        Object::DestroyImmediate(&other.sceneObject());
    };
    ball.transform().setPosition({0, 0, 0});
    EXPECT_EQ(Step(), (Lines{"zone enter ball"}));
    EXPECT_EQ(Step(), Lines{});
    // The ball left the collision world with its object.
    auto hits = Physics::RaycastAll({0, 10, 0}, Vector3::Down());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider()->name(), "zone");
}

// From above, the prism is a triangle whose slanted side is x + z = 4. The ball at (1, 1) is
// inside and clear of all faces. At (3, 3) the sum is 6, so it is outside, though still within the
// prism's bounding box; a test by bounds alone would miss the exit.
TEST_F(TriggerTest, AConvexMeshEnclosesWhatIsInsideIt) {
    // A triangular prism from y -1 to 2, as the polygon trigger builder makes them.
    std::vector<Vector3> points = {{0, -1, 0}, {0, 2, 0},  {4, -1, 0},
                                   {4, 2, 0},  {0, -1, 4}, {0, 2, 4}};
    std::vector<int> triangles = {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4,
                                  4, 5, 0, 5, 1, 0, 0, 2, 4, 1, 3, 5};
    auto* piece = new SceneObject("piece");
    auto& mesh = piece->AddComponent<MeshCollider>();
    mesh.SetMesh(points, triangles);
    mesh.setConvex(true);
    mesh.setIsTrigger(true);
    piece->AddComponent<TriggerLog>();
    SceneObject& ball = Ball();
    ball.GetComponent<SphereCollider>()->setRadius(0.1f);
    ball.transform().setPosition({1, 0.5f, 1});
    EXPECT_EQ(Step(), (Lines{"piece enter ball", "ball enter piece"}));
    ball.transform().setPosition({3, 0.5f, 3});  // beyond the slanted face
    EXPECT_EQ(Step(), (Lines{"piece exit ball", "ball exit piece"}));
}

TEST_F(TriggerTest, InstalledStepsRunInTheFrameAndMoveBodies) {
    // A second Install must not add a second step per frame. Two steps would put "stay" lines in
    // the journal and double the stone's fall speed.
    Physics::Install();
    Physics::Install();
    Zone();
    SceneObject& ball = Ball();
    // The move is only a request: the transform still reads 10 until a step carries it out.
    ball.GetComponent<Rigidbody>()->MovePosition({0, 0, 0});
    EXPECT_EQ(ball.transform().position(), (Vector3{10, 0, 0}));
    // With the fixed step as long as the frame, one frame holds exactly one step.
    m_times.fixedDeltaTime = 0.02;
    Frames(1, 0.02);
    EXPECT_EQ(ball.transform().position(), Vector3::Zero());
    // Reads the journal itself, because Step would run a simulation of its own.
    EXPECT_EQ(journal, (Lines{"zone enter ball", "ball enter zone"}));

    // A free body falls by gravity: v = g t, and it moves by v t each step.
    auto* stone = new SceneObject("stone");
    auto& body = stone->AddComponent<Rigidbody>();
    // One step gives v = -0.1962 and y = -0.003924. The new speed is used for the move; with the
    // old speed of 0 the stone would not have moved yet.
    Frames(1, 0.02);
    EXPECT_NEAR(body.velocity().y, -9.81f * 0.02f, 1e-5f);
    EXPECT_NEAR(stone->transform().position().y, -9.81f * 0.02f * 0.02f, 1e-6f);
    body.setUseGravity(false);
    // Replaces the fall speed gained so far, so the next step moves the stone by 1 x 0.02 along X.
    body.setVelocity({1, 0, 0});
    Frames(1, 0.02);
    EXPECT_NEAR(stone->transform().position().x, 0.02f, 1e-6f);
}

}  // namespace
