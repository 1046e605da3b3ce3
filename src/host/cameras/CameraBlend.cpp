/*
 * Turns the progress of a blend into an eased weight, and finds the blend for a pair of shot
 * names.
 */
#include "host/cameras/CameraBlend.h"

#include "base/math/Mathf.h"

namespace Orrin {

float CameraBlend::Weight(float progress) const {
    float t = Mathf::Clamp01(progress);
    switch (style) {
        case Style::Cut:
            return 1.0f;
        case Style::EaseIn:
            return t * t;
        case Style::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Style::Linear:
            return t;
        case Style::EaseInOut:
            break;
    }
    // Smoothstep: progress 0.25 gives 0.0625 * 2.5 = 0.15625.
    return t * t * (3.0f - 2.0f * t);
}

const CameraBlend* BlendSettings::Find(const std::string& from, const std::string& to) const {
    for (const Entry& e : entries) {
        if (e.from == from && e.to == to) {
            return &e.blend;
        }
    }
    // Table order decides among wildcard entries: for A to B, ("*", B) listed before (A, "*")
    // wins.
    for (const Entry& e : entries) {
        if ((e.from == from || e.from == "*") && (e.to == to || e.to == "*")) {
            return &e.blend;
        }
    }
    return nullptr;
}

}  // namespace Orrin
