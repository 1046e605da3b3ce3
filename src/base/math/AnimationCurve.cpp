/*
 * Builds, edits and samples a curve whose keys stand in strictly rising time order; the binary
 * searches and the divisions by the distance between keys rest on that order. setKeys and AddKey
 * establish it by sorting or inserting and by letting a new key replace one at the same time.
 * Evaluate brings the time into the keyed range through WrapTime, finds the keys on both sides and
 * blends them with Hermite.
 */
#include "base/math/AnimationCurve.h"

#include "base/Error.h"
#include "base/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

namespace {

bool EarlierThan(const Keyframe& key, float time) {
    return key.time < time;
}
bool LaterThan(float time, const Keyframe& key) {
    return time < key.time;
}

// A key without a time has no place in the order, and would break the sort.
const Keyframe& Checked(const Keyframe& key) {
    if (std::isnan(key.time)) {
        ThrowArgument("key", "has no time (NaN)");
    }
    return key;
}

// Tangents are slopes per unit of time, so they are scaled by the span to match s, which runs from
// 0 to 1. From (0, 0) to (2, 4) with zero tangents, time 1 gives s = 0.5, both value weights are
// 0.5 and the result is 2. The two keys must differ in time, or the division fails.
float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    float span = k1.time - k0.time;
    float s = (time - k0.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float m0 = k0.outTangent * span;
    float m1 = k1.inTangent * span;
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 +
           (-2 * s3 + 3 * s2) * k1.value + (s3 - s2) * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    setKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero. The slope is then 0, and setKeys keeps only the second
    // key, leaving a constant v1.
    float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
    // All keys are checked before m_keys is cleared, so a NaN time throws with the old curve
    // intact.
    for (const Keyframe& key : keys) {
        Checked(key);
    }
    // The sort must be stable: keys at one time keep their list order, so the loop below
    // overwrites the earlier with the later.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    m_keys.clear();
    for (const Keyframe& key : keys) {
        if (!m_keys.empty() && m_keys.back().time == key.time) {
            m_keys.back() = key;
        } else {
            m_keys.push_back(key);
        }
    }
}

int AnimationCurve::CheckedIndex(int index) const {
    if (index < 0 || index >= length()) {
        ThrowIndex(index, length());
    }
    return index;
}

const Keyframe& AnimationCurve::operator[](int index) const {
    return m_keys[CheckedIndex(index)];
}

// Needs at least one key. A time within the range, ends included, returns unchanged, so the last
// key's own time does not loop back to the first. For keys from 1 to 3, looping 3.5 passes 2.5 and
// length 2 to Repeat, then adds the 1 back.
float AnimationCurve::WrapTime(float time) const {
    float first = m_keys.front().time;
    float last = m_keys.back().time;
    WrapMode mode;
    if (time < first) {
        mode = m_preWrapMode;
    } else if (time > last) {
        mode = m_postWrapMode;
    } else {
        return time;
    }
    switch (mode) {
        case WrapMode::Loop:
            return first + Mathf::Repeat(time - first, last - first);
        case WrapMode::PingPong:
            return first + Mathf::PingPong(time - first, last - first);
        default:
            return Mathf::Clamp(time, first, last);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) {
        return 0.0f;
    }
    if (m_keys.size() == 1) {
        return m_keys.front().value;
    }
    float t = WrapTime(time);
    // Finds the first key strictly after t, so a time exactly on a key starts the segment to its
    // right. At the last key's time, or for NaN, there is none and the last value is returned.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), t, LaterThan);
    if (next == m_keys.begin()) {
        return m_keys.front().value;
    }
    if (next == m_keys.end()) {
        return m_keys.back().value;
    }
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    // An infinite or NaN tangent on either side makes the segment a step: it holds the left value
    // until the next key's time.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) {
        return k0.value;
    }
    return Hermite(k0, k1, t);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    Checked(key);
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time, EarlierThan);
    if (at != m_keys.end() && at->time == key.time) {
        *at = key;
    } else {
        at = m_keys.insert(at, key);
    }
    return static_cast<int>(at - m_keys.begin());
}

// The key goes in with flat tangents first because smoothing needs its neighbours in place. The
// neighbours' own tangents stay as they were.
int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe{time, value, 0, 0});
    SmoothTangents(index, 0.0f);
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    // Both the time and the index are checked before the erase, so a throw leaves the curve
    // unchanged.
    Keyframe moved = Checked(key);
    float oldTime = m_keys[CheckedIndex(index)].time;
    m_keys.erase(m_keys.begin() + index);
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), moved.time, EarlierThan);
    if (at != m_keys.end() && at->time == moved.time) {
        // The old time is free, since the erased key was the only one there, so AddKey cannot
        // overwrite another key.
        moved.time = oldTime;
    }
    return AddKey(moved);
}

void AnimationCurve::RemoveKey(int index) {
    m_keys.erase(m_keys.begin() + CheckedIndex(index));
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    Keyframe& key = m_keys[CheckedIndex(index)];
    auto slope = [](const Keyframe& a, const Keyframe& b) {
        return (b.value - a.value) / (b.time - a.time);
    };
    bool hasPrevious = index > 0;
    bool hasNext = index + 1 < length();
    float tangent = 0.0f;
    if (hasPrevious && hasNext) {
        // For slopes 2 before and 4 after, weight 0.5 gives 2 * 0.25 + 4 * 0.75 = 3.5. An end key
        // has one neighbour and takes that slope whatever the weight; a lone key gets 0.
        float w = Mathf::Clamp(weight, -1.0f, 1.0f);
        tangent = slope(m_keys[index - 1], key) * (1.0f - w) * 0.5f +
                  slope(key, m_keys[index + 1]) * (1.0f + w) * 0.5f;
    } else if (hasPrevious) {
        tangent = slope(m_keys[index - 1], key);
    } else if (hasNext) {
        tangent = slope(key, m_keys[index + 1]);
    }
    key.inTangent = tangent;
    key.outTangent = tangent;
}

}  // namespace Orrin
