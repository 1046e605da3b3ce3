/*
 * Exercises animation clips from the outside: curves are bound by child path, component type and
 * property name, the clip is sampled at a chosen time, and the animated objects are read back.
 * Sampling writes straight to the object tree, so no player or frame step takes part. The
 * remaining tests work on the clip's own bookkeeping, namely which properties it refuses, how
 * curves replace each other, how its length follows them and how events are ordered.
 */
#include "AnimationFixture.h"
#include "host/object/Fields.h"
#include "support/ThrownKind.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orrin;
using namespace Orrin::Testing;

namespace {

/// A component with authored fields that clips can animate.
class Glow : public Behaviour {
    ORRIN_OBJECT(Glow, Behaviour)
public:
    // The names given here are the ones curves use, as in "power" or "tint.a". The text field is
    // described too, so that the refusal test can show a known field being turned down for its
    // kind rather than for being unknown.
    static void Describe(Fields<Glow>& fields) {
        fields.Add("power", &Glow::power).Add("tint", &Glow::tint).Add("label", &Glow::label);
    }
    float power = 0;
    Color tint{1, 1, 1, 1};
    std::string label;
};
ORRIN_DEFINE_TYPE(Glow, "Tests.Glow")

class ClipTest : public AnimationFixture {
protected:
    // gtest builds a new fixture for each test, so this registration can run many times in one
    // process and has to tolerate the repeats.
    ClipTest() { Types::Register<Glow>(); }
};

TEST_F(ClipTest, CurvesMoveThePropertiesTheyNameBelowTheObject) {
    auto& glow = body->AddComponent<Glow>();
    AnimationClip clip;
    // Binds a straight ramp over the first second. The curve is a local that is gone when the
    // lambda returns, while sampling happens later, so the clip must not depend on the pointer it
    // was given.
    auto line = [&](std::string path, const TypeInfo& type, std::string property, float from,
                    float to) {
        AnimationCurve curve = AnimationCurve::Linear(0, from, 1, to);
        clip.SetCurve(std::move(path), type, std::move(property), &curve);
    };
    line("Body", Transform::StaticType(), "localPosition.y", 0, 2);
    line("Body", Transform::StaticType(), "localEulerAngles.y", 0, 90);
    // An empty path addresses the sampled object itself instead of a child.
    line("", Transform::StaticType(), "localScale.x", 1, 3);
    line("Body", Glow::StaticType(), "power", 10, 20);
    line("Body", Glow::StaticType(), "tint.a", 1, 0);
    line("Body", Glow::StaticType(), "enabled", 1, 0);

    // A quarter of the way along each ramp: the scale is 1 + 2 * 0.25 = 1.5, the power 10 + 10 *
    // 0.25 = 12.5 and the alpha 1 - 0.25 = 0.75. Red has no curve and must keep its value.
    clip.SampleAnimation(*hero, 0.25f);
    EXPECT_FLOAT_EQ(BodyY(), 0.5f);
    EXPECT_NEAR(body->transform().localRotation().eulerAngles().y, 22.5f, 1e-3f);
    EXPECT_FLOAT_EQ(hero->transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(glow.power, 12.5f);
    EXPECT_FLOAT_EQ(glow.tint.a, 0.75f);
    EXPECT_FLOAT_EQ(glow.tint.r, 1.0f);
    EXPECT_TRUE(glow.enabled());

    // The curve on the enabled flag reads 0.75 in the earlier sample, which counts as on, and 0.25
    // here, which counts as off.
    clip.SampleAnimation(*hero, 0.75f);
    EXPECT_FLOAT_EQ(glow.power, 17.5f);
    EXPECT_FALSE(glow.enabled());
    EXPECT_FLOAT_EQ(clip.length(), 1.0f);
}

TEST_F(ClipTest, ACurveOnTheActiveFlagSwitchesAChildOffAndOn) {
    AnimationClip clip;
    AnimationCurve steps({{0, 1, 0, 0}, {0.5f, 0, 0, 0}, {1, 1, 0, 0}});
    clip.SetCurve("Body", SceneObject::StaticType(), "activeSelf", &steps);
    clip.SampleAnimation(*hero, 0.5f);
    EXPECT_FALSE(body->activeSelf());
    clip.SampleAnimation(*hero, 1.0f);
    EXPECT_TRUE(body->activeSelf());
}

TEST_F(ClipTest, AMissingChildOrComponentIsSkipped) {
    AnimationClip clip;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 5);
    // The two curves without a target are added ahead of the good one, so the final check shows
    // that sampling carries on past them. Body has no Glow in this test.
    clip.SetCurve("Nobody", Transform::StaticType(), "localPosition.x", &curve);
    clip.SetCurve("Body", Glow::StaticType(), "power", &curve);
    clip.SetCurve("Body", Transform::StaticType(), "localPosition.z", &curve);
    clip.SampleAnimation(*hero, 1.0f);
    EXPECT_FLOAT_EQ(body->transform().localPosition().z, 5.0f);
}

TEST_F(ClipTest, SetCurveRefusesPropertiesThatCannotBeAnimated) {
    struct Case {
        const TypeInfo& type;
        const char* property;
    };
    const Case cases[] = {
        {Transform::StaticType(), "position.x"},
        {Transform::StaticType(), "localPosition"},
        {Transform::StaticType(), "localScale.w"},
        {Transform::StaticType(), "localPosition.q"},
        {SceneObject::StaticType(), "name"},
        {Glow::StaticType(), "missing"},
        {Glow::StaticType(), "power.x"},
        {Glow::StaticType(), "tint"},
        {Glow::StaticType(), "label"},
    };
    AnimationClip clip;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    for (const Case& c : cases) {
        // The refusal comes when the curve is set, not when the clip is sampled. The cases cover
        // unknown names, whole vectors or colors without a channel, channels the type lacks, and
        // text.
        EXPECT_EQ(ThrownKind([&] { clip.SetCurve("", c.type, c.property, &curve); }),
                  ErrorKind::Argument)
            << c.property;
    }
    // A refused call must leave no half-made curve behind.
    EXPECT_TRUE(clip.empty());
}

TEST_F(ClipTest, SettingACurveAgainReplacesItAndANullCurveRemovesIt) {
    AnimationClip clip;
    AnimationCurve first = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve second = AnimationCurve::Linear(0, 0, 2, 8);
    clip.SetCurve("Body", Transform::StaticType(), "localPosition.y", &first);
    clip.SetCurve("Body", Transform::StaticType(), "localPosition.y", &second);
    ASSERT_EQ(clip.curves().size(), 1u);
    // The length follows the curve now in place: the replacement ends at 2 where the first ended
    // at 1.
    EXPECT_FLOAT_EQ(clip.length(), 2.0f);
    clip.SetCurve("Body", Transform::StaticType(), "localPosition.y", nullptr);
    EXPECT_TRUE(clip.empty());
    EXPECT_FLOAT_EQ(clip.length(), 0.0f);
    // With no curves left the length falls to 0, yet a length set by hand still holds.
    clip.setLength(1.5f);
    EXPECT_FLOAT_EQ(clip.length(), 1.5f);
}

TEST_F(ClipTest, EventsKeepTimeOrderAndRefuseTimesThatAreNotFinite) {
    AnimationClip clip;
    clip.AddEvent(Event(0.5f, "b"));
    clip.AddEvent(Event(0.1f, "a"));
    // Shares its time with "b" and was added later, so it must come after it: equal times keep the
    // order of adding.
    clip.AddEvent(Event(0.5f, "c"));
    ASSERT_EQ(clip.events().size(), 3u);
    EXPECT_EQ(clip.events()[0].functionName, "a");
    EXPECT_EQ(clip.events()[1].functionName, "b");
    EXPECT_EQ(clip.events()[2].functionName, "c");
    EXPECT_EQ(ThrownKind([&] { clip.AddEvent(Event(NAN, "d")); }), ErrorKind::ArgumentRange);
    EXPECT_EQ(ThrownKind([&] { clip.setFrameRate(0); }), ErrorKind::ArgumentRange);
}

}  // namespace
