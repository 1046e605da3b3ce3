#pragma once
// A sequence: tweens, callbacks and pauses laid out on one timeline, which the sequence plays
// as one tween. Its members leave the update lists and the target and id indexes: controls reach
// them through the sequence. A member's own delay and loops count in its length; endless loops
// count once; a member's loops may change until the sequence moves. Members can be added until the
// sequence first moves, and only tweens that are not members already.
#include "host/tween/Tween.h"

#include <vector>

namespace Orrin {

class Sequence final : public Tween {
public:
    Sequence();

    /// Each returns false when the sequence or the tween cannot take it.
    bool Append(Tween* tween);
    bool Join(Tween* tween);
    bool Insert(float at, Tween* tween);
    bool Prepend(Tween* tween);
    bool AppendCallback(Action callback);
    bool InsertCallback(float at, Action callback);
    bool PrependCallback(Action callback);
    bool AppendInterval(float interval);
    bool PrependInterval(float interval);

    std::size_t memberCount() const { return m_items.size(); }
    /// A member's loops or delay changed: until the sequence first moves, its length grows to
    /// hold the member's new length. It never shrinks: a member made shorter again leaves the
    /// sequence idling at its end before it completes. The other members keep their places, so
    /// a member that grows overlaps the ones placed after it.
    void MemberResized(Tween* member);

protected:
    void Startup() override;
    void Render(float eased, std::int64_t loop, bool loopChanged, bool fireNested) override;
    void ResetValues() override;

private:
    friend class TweenState;

    struct Item {
        float at;
        Tween* tween;  // null for a callback
        Action callback;
    };
    bool CanTake(const Tween* tween) const;
    bool Open() const;
    void Place(float at, Tween* tween, Action callback);
    void Shift(float by);
    void Measure();
    void PlayTo(double time, bool fireNested);
    void Rewound() {
        m_lastTime = -1.0;
        m_lastLoop = 0;
    }
    void MoveMember(Tween* member, double local, bool fireNested);
    static float LengthOf(const Tween* tween);

    std::vector<Item> m_items;
    float m_lastJoin = 0.0f;   // where the last appended or inserted tween started
    double m_lastTime = -1.0;  // where the last render left the timeline
    std::int64_t m_lastLoop = 0;
};

}  // namespace Orrin
