/*
 * Mixes the curves of several clips into one set of values, then writes them to an object. A frame
 * calls `Begin`, then `Blend` for each clip, then `Apply`. Targets and their bindings outlast the
 * frame, and `Begin` clears just the marks of what was written. Cached channels refer to targets
 * by index, so removing or reordering `m_targets` would misdirect them.
 */
#include "host/animation/AnimationPose.h"

#include "base/Error.h"
#include "base/math/Mathf.h"
#include "host/animation/AnimationClip.h"

#include <algorithm>

namespace Orrin {

void AnimationPose::Begin() {
    for (Target& target : m_targets) {
        target.written = 0;
    }
}

const AnimationPose::ClipChannels& AnimationPose::ChannelsOf(const AnimationClip& clip) {
    for (const ClipChannels& each : m_clips) {
        if (each.clip.SameAs(&clip) && each.version == clip.version()) {
            return each;
        }
    }
    // Drops entries for destroyed clips and for older versions of this one, so the cache doesn't
    // grow with each edit.
    std::erase_if(m_clips,
                  [&](const ClipChannels& each) { return !each.clip || each.clip.SameAs(&clip); });
    ClipChannels made;
    made.clip = Ref<AnimationClip>(&clip);
    made.version = clip.version();
    for (const AnimationClipCurve& curve : clip.curves()) {
        int index = -1;
        int channel = -1;
        try {
            AnimatedProperty property(curve.path, curve.type, curve.propertyName);
            auto found = std::find_if(m_targets.begin(), m_targets.end(), [&](const Target& t) {
                return t.property.SameTarget(property);
            });
            // Read before the property is moved into a new target.
            channel = property.channel();
            if (found == m_targets.end()) {
                m_targets.push_back(Target{std::move(property)});
                index = static_cast<int>(m_targets.size()) - 1;
            } else {
                index = static_cast<int>(found - m_targets.begin());
            }
        } catch (const Error&) {
            // A property that cannot be animated was reported when the clip was read; it
            // animates nothing here.
            channel = -1;
        }
        // Failed curves get an entry too, since `Blend` pairs channels with curves by position.
        made.channels.emplace_back(index, channel);
    }
    m_clips.push_back(std::move(made));
    return m_clips.back();
}

// The first clip to reach a channel sets it outright, whatever its weight; later ones pull it
// towards their own value. So 10 at weight 0.3 gives 10, and then 20 at weight 0.25 gives 12.5.
// The order of calls therefore matters.
void AnimationPose::Blend(const AnimationClip& clip, float time, float weight) {
    if (weight <= 0.0f) {
        return;
    }
    weight = std::min(weight, 1.0f);
    const ClipChannels& channels = ChannelsOf(clip);
    const auto& curves = clip.curves();
    for (std::size_t i = 0; i < curves.size() && i < channels.channels.size(); ++i) {
        auto [index, channel] = channels.channels[i];
        if (index < 0 || channel < 0) {
            continue;
        }
        Target& target = m_targets[static_cast<std::size_t>(index)];
        float value = curves[i].curve.Evaluate(time);
        auto bit = static_cast<std::uint8_t>(1u << channel);
        if (target.written & bit) {
            target.values[channel] = Mathf::LerpUnclamped(target.values[channel], value, weight);
        } else {
            target.values[channel] = value;
            target.written |= bit;
        }
    }
}

void AnimationPose::Apply(SceneObject& root) {
    for (Target& target : m_targets) {
        if (target.written == 0) {
            continue;
        }
        if (!target.tried) {
            // Set before the lookup, so a target that isn't found is not searched for again each
            // frame until `Rebind`.
            target.tried = true;
            target.property.Resolve(root);
        }
        target.property.Write(target.values, target.written);
    }
}

// Needed before applying to another root, because `Apply` otherwise keeps the bindings found under
// the first one.
void AnimationPose::Rebind() {
    for (Target& target : m_targets) {
        target.tried = false;
        target.property.Unbind();
    }
}

}  // namespace Orrin
