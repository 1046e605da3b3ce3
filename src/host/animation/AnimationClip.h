#pragma once
// A clip: curves that move properties of an object and its children over time, and events
// that call functions on the object when playback reaches their time. Clips are assets,
// shared by the animators and animations that play them, and authored as data:
//
//     {"type": "Orrin.AnimationClip", "frameRate": 30, "wrapMode": 2,
//      "curves": [{"path": "Body", "propertyName": "localPosition.y",
//                  "curve": {"keys": [[0, 0, 0, 0], [1, 2, 0, 0]]}}],
//      "events": [{"time": 0.5, "functionName": "Step", "stringParameter": "left"}]}
//
// Destroying a clip makes every holder test false; its memory goes with the last holder.
#include "base/math/WrapMode.h"
#include "host/animation/AnimationClipCurve.h"
#include "host/animation/AnimationEvent.h"
#include "host/object/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orrin {

class AnimationCurve;
class SceneObject;
template <class T>
class Fields;

class AnimationClip : public Object {
    ORRIN_OBJECT(AnimationClip, Object)
public:
    AnimationClip() = default;
    static void Describe(Fields<AnimationClip>& fields);

    /// Seconds: the time of the latest key of any curve, or the authored length when that is
    /// longer (a clip of events only).
    float length() const;
    void setLength(float seconds);
    float frameRate() const { return m_frameRate; }
    /// Throws `ArgumentRange` unless positive and finite.
    void setFrameRate(float frameRate);
    /// How players wrap time past the end; `Default` plays once.
    WrapMode wrapMode() const { return m_wrapMode; }
    void setWrapMode(WrapMode mode) { m_wrapMode = mode; }
    /// Loop and ping-pong clips play on; others hold their last frame.
    bool isLooping() const;
    /// Played by the legacy animation component; stored only.
    bool legacy() const { return m_legacy; }
    void setLegacy(bool legacy) { m_legacy = legacy; }
    /// True when the clip animates nothing.
    bool empty() const { return m_curves.empty(); }

    /// Binds `curve` to a property, replacing the curve already bound there; a null curve
    /// removes the binding. Throws `Argument` for a property the type cannot animate.
    void SetCurve(std::string relativePath, const TypeInfo& type, std::string propertyName,
                  const AnimationCurve* curve);
    void ClearCurves();
    const std::vector<AnimationClipCurve>& curves() const { return m_curves; }

    /// Events in time order; of two at one time, the one added first fires first.
    const std::vector<AnimationEvent>& events() const { return m_events; }
    void setEvents(std::vector<AnimationEvent> events);
    /// Throws `ArgumentRange` for a time that is not finite.
    void AddEvent(AnimationEvent event);

    /// Moves the properties of `root` and its children to where the clip puts them at `time`
    /// seconds (the curves' own wrap modes apply). Properties that are missing are skipped.
    /// Fires no event.
    void SampleAnimation(SceneObject& root, float time) const;

    /// Changes with every change of curves, for players that cache their bindings.
    std::uint32_t version() const { return m_version; }

    /// Puts events read from a file in time order.
    void OnAfterRead() override;

protected:
    void DestroyNow() override;
    Object* Clone() const override;

private:
    void SortEvents();

    std::vector<AnimationClipCurve> m_curves;
    std::vector<AnimationEvent> m_events;
    float m_length = 0.0f;
    float m_frameRate = 60.0f;
    WrapMode m_wrapMode = WrapMode::Default;
    bool m_legacy = false;
    std::uint32_t m_version = 0;
};

}  // namespace Orrin
