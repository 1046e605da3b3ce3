/*
 * Lays tweens and callbacks on one timeline and plays them as a single tween. The adding methods
 * check that the sequence is still open, then go through Place, which nests the tween, stores the
 * item and grows the length. Once playing, Render turns progress into a timeline time and PlayTo
 * moves each member there and fires the callbacks crossed since m_lastTime. Callbacks may kill the
 * sequence, so the play loop tests m_dead after each item.
 */
#include "host/tween/Sequence.h"

#include "host/tween/TweenState.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {
float Seconds(float v) {
    return v > 0.0f && std::isfinite(v) ? v : 0.0f;
}
}  // namespace

Sequence::Sequence() {
    m_isSequence = true;
    // Linear progress keeps timeline time proportional to elapsed time; another curve would warp
    // all members together.
    SetCurve(Ease::Linear);
}

float Sequence::LengthOf(const Tween* tween) {
    // A delay of 0.5 and three loops of 1 second take 3.5 seconds.
    double loops = tween->m_loops < 0 ? 1.0 : tween->m_loops;
    double length = tween->m_delay + tween->m_duration * loops;
    return std::isfinite(length) && length > 0.0 ? static_cast<float>(length) : 0.0f;
}

bool Sequence::Open() const {
    // A nested sequence is closed too, so a sequence can never take in one of its own ancestors.
    return !m_dead && !m_started && m_parent == nullptr;
}

bool Sequence::CanTake(const Tween* tween) const {
    return Open() && tween != nullptr && tween != this && !tween->m_dead &&
           tween->m_parent == nullptr && tween->m_record->state == m_record->state;
}

void Sequence::Measure() {
    // Starts from the present length because pauses exist only in m_duration; measuring the items
    // alone would lose them.
    float end = m_duration;
    for (const Item& item : m_items) {
        if (item.tween) {
            end = std::max(end, item.at + LengthOf(item.tween));
        }
    }
    m_duration = end;
}

void Sequence::MemberResized(Tween* member) {
    if (m_dead || m_started || member == nullptr || member->m_parent != this) {
        return;
    }
    if (member->m_loops < 0) {
        member->m_loops = 1;
    }
    Measure();
    // A nested sequence that grew may outgrow its parent's length in turn.
    if (m_parent) {
        m_parent->MemberResized(this);
    }
}

void Sequence::Place(float at, Tween* tween, Action callback) {
    if (tween) {
        state().Nest(tween, this);
        if (tween->m_loops < 0) {
            tween->m_loops = 1;
        }
    }
    m_items.push_back({at, tween, std::move(callback)});
    Measure();
}

void Sequence::Shift(float by) {
    for (Item& item : m_items) {
        item.at += by;
    }
    m_lastJoin += by;
    m_duration += by;
}

bool Sequence::Append(Tween* tween) {
    if (!CanTake(tween)) {
        return false;
    }
    // Taken before Place moves the end. After appending 2 seconds and joining 3, both start at 0
    // and the next append starts at 3.
    m_lastJoin = m_duration;
    Place(m_duration, tween, {});
    return true;
}

bool Sequence::Join(Tween* tween) {
    if (!CanTake(tween)) {
        return false;
    }
    Place(m_lastJoin, tween, {});
    return true;
}

bool Sequence::Insert(float at, Tween* tween) {
    if (!CanTake(tween)) {
        return false;
    }
    m_lastJoin = Seconds(at);
    Place(m_lastJoin, tween, {});
    return true;
}

bool Sequence::Prepend(Tween* tween) {
    if (!CanTake(tween)) {
        return false;
    }
    // Shifting comes first, or the new member would be moved along with the others.
    Shift(LengthOf(tween));
    m_lastJoin = 0.0f;
    Place(0.0f, tween, {});
    return true;
}

bool Sequence::AppendCallback(Action callback) {
    if (!Open()) {
        return false;
    }
    Place(m_duration, nullptr, std::move(callback));
    return true;
}

bool Sequence::InsertCallback(float at, Action callback) {
    if (!Open()) {
        return false;
    }
    Place(Seconds(at), nullptr, std::move(callback));
    // Measure passes over callbacks, so one placed beyond the end must extend the length here.
    m_duration = std::max(m_duration, Seconds(at));
    return true;
}

bool Sequence::PrependCallback(Action callback) {
    if (!Open()) {
        return false;
    }
    Place(0.0f, nullptr, std::move(callback));
    return true;
}

bool Sequence::AppendInterval(float interval) {
    if (!Open()) {
        return false;
    }
    m_duration += Seconds(interval);
    return true;
}

bool Sequence::PrependInterval(float interval) {
    if (!Open()) {
        return false;
    }
    Shift(Seconds(interval));
    return true;
}

void Sequence::Startup() {
    // Members may have had their loops or delay changed after they were added.
    Measure();
}

void Sequence::MoveMember(Tween* member, double local, bool fireNested) {
    if (!member->TargetAlive()) {
        state().Kill(member);
        return;
    }
    double time = local - member->m_delay;
    // A member not yet reached stays untouched, so it reads its start value only when its turn
    // comes. One already started is instead clamped back to its beginning.
    if (time < 0.0 && !member->m_started) {
        return;
    }
    double total = member->totalDuration();
    double clamped = std::clamp(time, 0.0, total);
    if (member->m_started && member->FullPosition() == clamped &&
        member->m_complete == (clamped >= total)) {
        return;
    }
    // The delay was already taken off above: a member at 2 with delay 0.5 stands at 0.5 when the
    // timeline reads 3.
    member->m_delayDone = true;
    member->MoveTo(clamped, fireNested ? Move::Update : Move::Silent, fireNested);
}

void Sequence::PlayTo(double time, bool fireNested) {
    bool forward = time >= m_lastTime;
    std::size_t count = m_items.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Items run in the order they were added, not by time, and in reverse when playing back,
        // which undoes overlapping members last to first.
        const Item& item = m_items[forward ? k : count - 1 - k];
        if (item.tween == nullptr) {
            // A callback counts as passed once its time is at or before the timeline's, and fires
            // whenever that changes. The initial m_lastTime of -1 lets one at 0 fire on the first
            // step.
            bool crossed = forward ? (m_lastTime < item.at && item.at <= time)
                                   : (time < item.at && item.at <= m_lastTime);
            if (fireNested && crossed && item.callback) {
                // Run from a local, so that it outlives its item should the call clear m_items.
                Action callback = item.callback;
                callback();
            }
        } else if (!item.tween->m_dead) {
            MoveMember(item.tween, time - item.at, fireNested);
        }
        if (m_dead) {
            return;
        }
    }
    m_lastTime = time;
}

void Sequence::Render(float eased, std::int64_t loop, bool, bool fireNested) {
    double time = static_cast<double>(eased) * m_duration;
    if (loop != m_lastLoop && loopType() != LoopType::Yoyo) {
        // A loop that starts over: finish the one left, then take every member back to the
        // side the new loop starts from.
        bool forward = loop > m_lastLoop;
        PlayTo(forward ? m_duration : 0.0, fireNested);
        if (m_dead) {
            return;
        }
        // Silent, so returning the members fires no callbacks. Ending at -1, or at the full length
        // when playing backwards, lets callbacks on the very edge fire again in the new loop.
        PlayTo(forward ? -1.0 : m_duration + 1.0, false);
        m_lastTime = forward ? -1.0 : m_duration;
    }
    m_lastLoop = loop;
    PlayTo(time, fireNested);
}

void Sequence::ResetValues() {
    // Drops the pointers only; the members themselves are not killed here.
    m_items.clear();
    m_lastJoin = 0.0f;
    Rewound();
}

}  // namespace Orrin
