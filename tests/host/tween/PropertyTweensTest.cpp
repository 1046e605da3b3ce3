/*
 * Runs three tweens on one panel through its accessors, reads them halfway, then destroys the
 * panel and checks that no control finds them any more.
 */
#include "TweenFixture.h"

#include "host/tween/PropertyTweens.h"

#include <string>

using namespace Orrin;
using TweenTesting::TweenTest;

namespace {
// Stands for a target kind: accessors as the host's classes have them.
class Panel : public Mortal {
public:
    Vector3 position() const { return m_position; }
    void setPosition(Vector3 v) { m_position = v; }
    const Color& color() const { return m_color; }
    void setColor(const Color& c) { m_color = c; }
    std::string text;
    void Destroy() { MarkDestroyed(); }

private:
    Vector3 m_position{1, 2, 3};
    Color m_color{1, 0.5f, 0.25f, 1};
};
}  // namespace

TEST_F(TweenTest, PropertyTweensDriveOneAccessorAndDieWithTheirObject) {
    Panel panel;
    PropertyTweens::Axis(panel, &Panel::position, &Panel::setPosition, 0, 9.0f, 1.0f)
        .SetEase(Ease::Linear);
    PropertyTweens::Alpha(panel, &Panel::color, &Panel::setColor, 0.0f, 1.0f).SetEase(Ease::Linear);
    PropertyTweens::Text(
        panel, [](Panel& p) { return p.text; }, [](Panel& p, const std::string& t) { p.text = t; },
        "abcd", 1.0f)
        .SetEase(Ease::Linear);
    Frame(0.5f);
    // X runs from 1 to 9, so half a second gives 5, while Y and Z keep their start values.
    EXPECT_EQ(panel.position(), (Vector3{5, 2, 3}));
    EXPECT_EQ(panel.color(), (Color{1, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(panel.text, "ab");
    // A count of 3 shows that each helper made the panel its tween's target, without any SetTarget
    // call here.
    EXPECT_EQ(Tweens::Pause(Value(Ref<Mortal>(&panel))), 3);
    panel.Destroy();
    EXPECT_EQ(Tweens::Play(Value(Ref<Mortal>(&panel))), 0);
    EXPECT_FALSE(Tweens::IsTweening(Value(Ref<Mortal>(&panel))));
}
