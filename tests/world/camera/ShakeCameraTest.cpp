// The main camera's shake: which request wins, how often it jitters, and where the camera
// rests afterwards, with and without a brain.
#include "base/Error.h"
#include "core/framework/GameRunning.h"
#include "host/cameras/CameraBrain.h"
#include "host/cameras/CameraTypes.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/render/Camera.h"
#include "support/HostFixture.h"
#include "world/camera/ShakeCamera.h"
#include "world/camera/ShakeCameraData.h"

#include <gtest/gtest.h>

using namespace Orrin;
using Dorva::ShakeCamera;

namespace {

std::shared_ptr<AnimationCurve> Curve(std::vector<Keyframe> keys) {
    return std::make_shared<AnimationCurve>(std::move(keys));
}
// Two keys with zero tangents hold the amplitude constant from 0 to `length` seconds. The second
// key is needed both for the duration and because a curve with one key is refused.
std::shared_ptr<AnimationCurve> Flat(float amplitude, float length) {
    return Curve({Keyframe{0, amplitude, 0, 0}, Keyframe{length, amplitude, 0, 0}});
}

class ShakeCameraTest : public Testing::HostFixture {
protected:
    void SetUp() override {
        InstallCameras();
        eye = new SceneObject("Main");
        eye->setTag("MainCamera");
        eye->AddComponent<Camera>();
        eye->transform().setLocalPosition(rest);
        shake = &eye->AddComponent<ShakeCamera>();
    }
    Vector3 At() const { return eye->transform().localPosition(); }

    SceneObject* eye = nullptr;
    ShakeCamera* shake = nullptr;
    // Away from the origin on all axes, so that returning to rest differs from being reset to
    // zero.
    const Vector3 rest{1, 2, 3};
};

TEST_F(ShakeCameraTest, TheLargerOrderWinsAndTheMaximumRefusesAbove) {
    struct Case {
        int running;  // -2: nothing running
        int maxOrder;
        int request;
        bool accepted;
    };
    // A request passes when its order is at most the maximum and not below the running one.
    // Against a running 6, order 1 loses and 6 replaces its equal; with nothing running and a
    // maximum of 0, order 1 is refused while 0 and -1 pass.
    const Case cases[] = {
        {6, 999, 1, false},   {6, 999, 6, true},      {6, 999, -1, false},
        {-2, 999, 999, true}, {-2, 999, 1000, false}, {-2, 0, 1, false},
        {-2, 0, 6, false},    {-2, 0, -1, true},      {-2, 0, 0, true},
    };
    for (const Case& c : cases) {
        shake->StopShake();
        // The limit is opened before the running shake is added, so that a low maximum from an
        // earlier case cannot refuse it. The case's own maximum follows afterwards.
        shake->SetMaxOrder(999);
        if (c.running != -2) {
            shake->AddShakeCurve(Flat(0.1f, 1), 30, c.running, nullptr);
        }
        shake->SetMaxOrder(c.maxOrder);
        auto curve = Flat(0.2f, 1);
        shake->AddShakeCurve(curve, 30, c.request, nullptr);
        // isShaking alone would also be true when the old shake survived, so the curve's identity
        // tells which request is running. It is checked first because currentData is dereferenced.
        bool took = shake->isShaking() && shake->currentData()->curve == curve;
        EXPECT_EQ(took, c.accepted)
            << "running " << c.running << ", max " << c.maxOrder << ", request " << c.request;
    }
    shake->StopShake();
    shake->AddShakeCurve(Curve({Keyframe{0, 1, 0, 0}}), 30, 1, nullptr);
    EXPECT_FALSE(shake->isShaking()) << "a single key is no shake";
    shake->SetOpen(false);
    shake->AddShakeCurve(Flat(1, 1), 30, 1, nullptr);
    EXPECT_FALSE(shake->isShaking());
    // A refused shake is dropped whatever its rate; one that would start needs a real rate.
    EXPECT_NO_THROW(shake->AddShakeCurve(Flat(1, 1), 0, 1, nullptr));
    shake->SetOpen(true);
    // The table's last case left the maximum at 0, which would drop order 1 before its rate
    // mattered.
    shake->SetMaxOrder(999);
    EXPECT_THROW(shake->AddShakeCurve(Flat(1, 1), 0, 1, nullptr), Orrin::Error);
    // Without a main camera every request is dropped, whatever its rate.
    Object::DestroyImmediate(eye->GetComponent<Camera>());
    EXPECT_NO_THROW(shake->AddShakeCurve(Flat(1, 1), 0, 1, nullptr));
    EXPECT_FALSE(shake->isShaking());
}

TEST_F(ShakeCameraTest, JittersOncePerTickAndEndsWithItsCurve) {
    struct Case {
        double frameSeconds;
        int framesPerJitter;
    };
    // Taking 45 as jitters per second, one is due after about 0.022 s: longer than a frame of 1/60
    // s, shorter than two. Jitters thus fall on every second frame, 6 in 12; carrying the leftover
    // time over would give 9. Frames of 1/30 s jitter each time.
    for (Case c : {Case{1.0 / 60, 2}, Case{1.0 / 30, 1}}) {
        shake->StopShake();
        shake->AddShakeCurve(Flat(0.5f, 10), 45, 6, nullptr);
        int moves = 0;
        Vector3 last = At();
        for (int i = 0; i < 12; ++i) {
            Frames(1, c.frameSeconds);
            if (!(At() == last)) {
                ++moves;
            }
            last = At();
        }
        EXPECT_EQ(moves, 12 / c.framesPerJitter) << "frames of " << c.frameSeconds << " s";
    }
    // The last key at 0.49 s: 15 frames of 1/30 s use it up, the 16th stops.
    shake->StopShake();
    shake->AddShakeCurve(Flat(0.5f, 0.49f), 45, 6, nullptr);
    Frames(15);
    EXPECT_TRUE(shake->isShaking());
    Frames(1);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(At(), rest);
}

TEST_F(ShakeCameraTest, WithoutABrainAReplacedShakeLeavesTheCameraWhereItRested) {
    shake->AddShakeCurve(Flat(0.5f, 5), 30, 6, nullptr);
    Frames(3);
    // The camera must really be displaced here, or the replacement below would prove nothing.
    ASSERT_FALSE(At() == rest);
    shake->AddShakeCurve(Flat(0.5f, 5), 30, 6, nullptr);
    // The second shake must take over the first one's resting place. Reading the current,
    // displaced position instead would shift the camera a little with each replacement.
    EXPECT_EQ(shake->originalPosition(), rest);
    Frames(3);
    shake->StopShake();
    EXPECT_EQ(At(), rest);
}

TEST_F(ShakeCameraTest, ThroughABrainAZeroAmplitudeRestsTheCamera) {
    auto& brain = eye->AddComponent<CameraBrain>();
    // With a brain set, the shake hands its offset to the brain, and the camera's position follows
    // from that.
    shake->setBrain(&brain);
    // Loud for 0.2 s, then silent, then loud again.
    auto curve = Curve({Keyframe{0, 1, 0, 0}, Keyframe{0.2f, 1, 0, 0}, Keyframe{0.21f, 0, 0, 0},
                        Keyframe{0.5f, 0, 0, 0}, Keyframe{0.51f, 1, 0, 0}, Keyframe{1, 1, 0, 0}});
    shake->AddShakeCurve(curve, 30, 6, nullptr);
    // Three frames of 1/30 s reach 0.1 s, inside the loud part. The five below reach about 0.27 s,
    // past the key at 0.21 s and before the one at 0.5 s.
    Frames(3);
    EXPECT_TRUE(brain.isOffect());
    EXPECT_FALSE(brain.offset() == Vector3::Zero());
    EXPECT_FALSE(At() == rest);
    Frames(5);  // into the silence
    EXPECT_EQ(brain.offset(), Vector3::Zero()) << "rest is zero, not the negated sum";
    EXPECT_EQ(shake->offset(), Vector3::Zero());
    EXPECT_EQ(At(), rest);
    shake->StopShake();
    // The brain's offset mode outlasts the silence and ends with the stop.
    EXPECT_FALSE(brain.isOffect());
    Frames(1);
    EXPECT_EQ(At(), rest);
}

TEST_F(ShakeCameraTest, StopsOnlyForItsRequester) {
    auto* effect = new SceneObject("Effect");
    auto* other = new SceneObject("Other");
    shake->AddShakeCurve(Flat(0.5f, 5), 30, 6, effect);
    shake->StopShakeWithObj(other);
    EXPECT_TRUE(shake->isShaking());
    shake->StopShakeWithObj(effect);
    EXPECT_FALSE(shake->isShaking());
    shake->AddShakeCurve(Flat(0.5f, 5), 30, 6, nullptr);
    // A shake started without a requester belongs to no object, so a stop on behalf of one leaves
    // it running.
    shake->StopShakeWithObj(effect);
    EXPECT_TRUE(shake->isShaking());
}

TEST_F(ShakeCameraTest, EffectShakesStartByTagWhileTheGameRuns) {
    Dorva::GameRunning::Set(true);
    auto* plain = new SceneObject("Plain");
    // Enabling is what may start the shake, so the object is kept inactive until its curve is set.
    plain->SetActive(false);
    auto& quiet = plain->AddComponent<Dorva::ShakeCameraData>();
    quiet.shakeCurve = Flat(0.5f, 5);
    plain->SetActive(true);
    EXPECT_FALSE(shake->isShaking()) << "an untagged effect waits for its effect";

    auto* tagged = new SceneObject("Tagged");
    tagged->setTag("TShake");
    tagged->SetActive(false);
    auto& loud = tagged->AddComponent<Dorva::ShakeCameraData>();
    loud.shakeCurve = Flat(0.5f, 5);
    tagged->SetActive(true);
    EXPECT_TRUE(shake->isShaking());
    // A shake started by the tag runs at order -1, so a request of order 0 or above can replace
    // it.
    EXPECT_EQ(shake->currentData()->m_orderType, -1);
    tagged->SetActive(false);
    EXPECT_FALSE(shake->isShaking());

    // Asked for directly, the same component shakes at order 6 and needs no tag.
    quiet.Shake();
    EXPECT_EQ(shake->currentData()->m_orderType, 6);
    Dorva::GameRunning::Set(false);
    plain->SetActive(false);
    EXPECT_TRUE(shake->isShaking()) << "previews do not stop on disable";
}

}  // namespace
