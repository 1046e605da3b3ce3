/*
 * Plays clips that carry events and checks which receivers hear them, how often and in what form.
 * The clip has an event at 0 and one at 0.5 seconds, and frames of exact quarter seconds land on
 * those times without rounding. Both players are driven through the same schedule, and the other
 * tests use the animator to cover long steps, message receivers, missing receivers and receivers
 * that destroy the figure.
 */
#include "AnimationFixture.h"
#include "host/object/Fields.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Orrin;
using namespace Orrin::Testing;

namespace {

/// Hears events only as text messages.
class MessageLog : public Component {
    ORRIN_OBJECT(MessageLog, Component)
public:
    std::vector<std::string> heard;
    std::function<void()> onHeard;
    // The message is recorded before the callback because the callback may destroy this component,
    // as one test has it do. No member is read after that call.
    bool OnMessage(std::string_view method, const std::string& text) override {
        heard.push_back(std::string(method) + ":" + text);
        if (onHeard) {
            onHeard();
        }
        return true;
    }
};
ORRIN_DEFINE_TYPE(MessageLog, "Tests.MessageLog")

class EventTest : public AnimationFixture {
protected:
    /// A looping clip of one second with events at its start and its middle.
    Shared<AnimationClip> Walk() {
        Shared<AnimationClip> clip = Rise("walk", 1, 1);
        // Added ahead of the event at time 0, so playback in time order cannot come from the order
        // of adding.
        clip->AddEvent(Event(0.5f, "Step", "left", 3));
        clip->AddEvent(Event(0.0f, "Start"));
        return clip;
    }
};

TEST_F(EventTest, EachEventFiresOncePerLoopInBothPlayers) {
    // Twelve frames of 0.25 make three seconds. Starts fall at 0, 1, 2 and 3 and steps at 0.5, 1.5
    // and 2.5, seven events in all, so an event exactly on the last frame's end counts.
    const std::vector<std::string> expected = {"Start::0", "Step:left:3", "Start::0", "Step:left:3",
                                               "Start::0", "Step:left:3", "Start::0"};
    for (bool legacy : {false, true}) {
        auto* figure = new SceneObject("Figure");
        auto& log = figure->AddComponent<EventLog>();
        if (legacy) {
            auto& animation = figure->AddComponent<Animation>();
            animation.setClip(Walk());
            animation.Play();
        } else {
            auto& animator = figure->AddComponent<Animator>();
            animator.setRuntimeAnimatorController(Machine({State("Walk", Walk())}));
        }
        Frames(12, 0.25);
        EXPECT_EQ(log.heard, expected) << (legacy ? "animation" : "animator");
        Object::DestroyImmediate(figure);
    }
}

TEST_F(EventTest, OneLongStepFiresTheEventsOfEveryLoopItPassed) {
    auto& log = hero->AddComponent<EventLog>();
    AnimatorOn(Machine({State("Walk", Walk())}));
    Frames(1, 2.25);
    // One step of 2.25 seconds passes starts at 0, 1 and 2 and steps at 0.5 and 1.5.
    EXPECT_EQ(log.heard.size(), 5u) << "three starts and two steps";
}

TEST_F(EventTest, AComponentWithoutTheHookHearsTheEventAsAMessage) {
    auto& log = hero->AddComponent<MessageLog>();
    AnimatorOn(Machine({State("Walk", Walk())}));
    Frames(2, 0.25);
    // The message form carries only the text, so the number 3 of the step event does not appear.
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Start:", "Step:left"}));
}

TEST_F(EventTest, AnEventNobodyTakesIsNamedInAWarning) {
    AnimatorOn(Machine({State("Walk", Walk())}));
    ExpectLogged("\"Start\" has no receiver on \"Hero\"");
    Frames(1, 0.25);
}

TEST_F(EventTest, AReceiverThatDestroysTheFigureEndsTheEventsOfTheStep) {
    auto& log = hero->AddComponent<MessageLog>();
    // The first event destroys the figure, although the step of 2.25 seconds still has four to
    // deliver. From then on the log reference is dangling, which is why the test ends by counting
    // the world's objects instead of reading it.
    log.onHeard = [this] { Object::DestroyImmediate(hero); };
    AnimatorOn(Machine({State("Walk", Walk())}));
    Frames(1, 2.25);
    Frames(2, 0.25);
    EXPECT_EQ(world().objectCount(), 0u);
}

}  // namespace
