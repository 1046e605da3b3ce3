/*
 * Keeps a clip's curves and events in the state its players rely on. Events are sorted by time
 * again after each change or read, and changes to curves raise `m_version`, which tells
 * `AnimationPose` that its cached channels are stale. A setter that can refuse its input throws
 * before storing anything, so a refused call leaves the clip as it was.
 */
#include "host/animation/AnimationClip.h"

#include "base/Error.h"
#include "host/animation/AnimatedProperty.h"
#include "host/animation/AnimationPose.h"
#include "host/object/Fields.h"
#include "host/object/World.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(AnimationClip, "Orrin.AnimationClip")

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::m_length)
        .Add("frameRate", &AnimationClip::m_frameRate)
        .Add("wrapMode", &AnimationClip::m_wrapMode)
        .Add("legacy", &AnimationClip::m_legacy)
        .Add("curves", &AnimationClip::m_curves)
        .Add("events", &AnimationClip::m_events);
}

// An authored length that is negative or not finite counts as 0, and curves can only extend the
// result: an authored 1 with a last key at 2 gives 2. Reading just the last key relies on keys
// being in time order.
float AnimationClip::length() const {
    float end = std::isfinite(m_length) ? std::max(m_length, 0.0f) : 0.0f;
    for (const AnimationClipCurve& each : m_curves) {
        if (!each.curve.keys().empty()) {
            end = std::max(end, each.curve.keys().back().time);
        }
    }
    return end;
}

void AnimationClip::setLength(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        ThrowArgumentRange("length", "a length in seconds, 0 or more");
    }
    m_length = seconds;
}

void AnimationClip::setFrameRate(float frameRate) {
    if (!std::isfinite(frameRate) || frameRate <= 0) {
        ThrowArgumentRange("frameRate", "a positive number of frames a second");
    }
    m_frameRate = frameRate;
}

bool AnimationClip::isLooping() const {
    return m_wrapMode == WrapMode::Loop || m_wrapMode == WrapMode::PingPong;
}

void AnimationClip::SetCurve(std::string relativePath, const TypeInfo& type,
                             std::string propertyName, const AnimationCurve* curve) {
    // Parsing checks the property before anything changes.
    AnimatedProperty parsed(relativePath, type.name(), propertyName);
    // The stored type may be the full or the short class name. Both must match, or a second curve
    // would be added for the same property.
    auto same = [&](const AnimationClipCurve& each) {
        return each.path == relativePath && each.propertyName == propertyName &&
               (each.type == type.name() || each.type == type.shortName());
    };
    auto found = std::find_if(m_curves.begin(), m_curves.end(), same);
    if (curve == nullptr) {
        if (found != m_curves.end()) {
            m_curves.erase(found);
        }
    } else if (found != m_curves.end()) {
        found->curve = *curve;
    } else {
        m_curves.push_back({std::move(relativePath), type.name(), std::move(propertyName), *curve});
    }
    // Raised even when a null curve matched nothing; that costs players one rebuild of their
    // channels.
    ++m_version;
}

void AnimationClip::ClearCurves() {
    m_curves.clear();
    ++m_version;
}

void AnimationClip::setEvents(std::vector<AnimationEvent> events) {
    // One bad time refuses the whole list and keeps the old one. A NaN would also break the
    // ordering the sort depends on.
    for (const AnimationEvent& each : events) {
        if (!std::isfinite(each.time)) {
            ThrowArgumentRange("time", "a finite time in seconds");
        }
    }
    m_events = std::move(events);
    SortEvents();
}

void AnimationClip::AddEvent(AnimationEvent event) {
    if (!std::isfinite(event.time)) {
        ThrowArgumentRange("time", "a finite time in seconds");
    }
    m_events.push_back(std::move(event));
    SortEvents();
}

void AnimationClip::SortEvents() {
    std::stable_sort(
        m_events.begin(), m_events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
    // The new pose holds no earlier values to mix with, and it looks its targets up again on every
    // call.
    AnimationPose pose;
    pose.Begin();
    pose.Blend(*this, time, 1.0f);
    pose.Apply(root);
}

void AnimationClip::OnAfterRead() {
    SortEvents();
    // Reading fills the curves without going through `SetCurve`, so the change is counted here.
    ++m_version;
}

void AnimationClip::DestroyNow() {
    MarkDestroyed();
    // Counted holders still point at the memory; the last of them frees it.
    if (strongCount() == 0) {
        World::Current().Bury(this);
    }
}

// The copy's version starts at 0. Caches compare the clip itself as well as the number, so they
// don't confuse the two.
Object* AnimationClip::Clone() const {
    auto* copy = new AnimationClip();
    copy->setName(name());
    copy->m_curves = m_curves;
    copy->m_events = m_events;
    copy->m_length = m_length;
    copy->m_frameRate = m_frameRate;
    copy->m_wrapMode = m_wrapMode;
    copy->m_legacy = m_legacy;
    return copy;
}

}  // namespace Orrin
