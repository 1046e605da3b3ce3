/*
 * Turns the authored settings into two numbers for a canvas: its scale factor, from a screen size
 * and density, and its sprite pixels per unit. Both are computed afresh from the fields at each
 * call, so the setters need tell no one. In the physical-size mode both rest on the same
 * units-per-inch table and change together with the unit.
 */
#include "host/ui/CanvasScaler.h"

#include "host/object/Fields.h"

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(CanvasScaler, "Orrin.UI.CanvasScaler")

namespace {

float UnitsPerInch(CanvasScaler::Unit unit) {
    switch (unit) {
        case CanvasScaler::Unit::Centimeters:
            return 2.54f;
        case CanvasScaler::Unit::Millimeters:
            return 25.4f;
        case CanvasScaler::Unit::Inches:
            return 1.0f;
        case CanvasScaler::Unit::Points:
            return 72.0f;
        case CanvasScaler::Unit::Picas:
            return 6.0f;
    }
    return 72.0f;  // an authored number outside the enumeration: the default unit
}

}  // namespace

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("uiScaleMode", &CanvasScaler::m_mode)
        .Add("scaleFactor", &CanvasScaler::m_scaleFactor)
        .Add("referenceResolution", &CanvasScaler::m_reference)
        .Add("screenMatchMode", &CanvasScaler::m_match)
        .Add("matchWidthOrHeight", &CanvasScaler::m_matchWidthOrHeight)
        .Add("referencePixelsPerUnit", &CanvasScaler::m_referencePixelsPerUnit)
        .Add("physicalUnit", &CanvasScaler::m_unit)
        .Add("fallbackScreenDPI", &CanvasScaler::m_fallbackDpi)
        .Add("defaultSpriteDPI", &CanvasScaler::m_spriteDpi);
}

void CanvasScaler::setReferenceResolution(Vector2 resolution) {
    // A zero side would divide by zero: keep it at least a pixel.
    m_reference = {std::max(resolution.x, 1e-5f), std::max(resolution.y, 1e-5f)};
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    m_matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFor(Vector2 screen, float dpi) const {
    switch (m_mode) {
        case ScaleMode::ConstantPixelSize:
            return m_scaleFactor;
        case ScaleMode::ScaleWithScreenSize: {
            // At least one pixel a side: an empty screen would give a ratio of 0, whose logarithm
            // is minus infinity.
            float w = std::max(screen.x, 1.0f) / m_reference.x;
            float h = std::max(screen.y, 1.0f) / m_reference.y;
            switch (m_match) {
                // A 1600 by 600 screen against 800 by 600 gives w = 2 and h = 1; at a match of 0.5
                // the logarithms 1 and 0 mix to 0.5, and the scale is about 1.41.
                case ScreenMatchMode::MatchWidthOrHeight:
                    // Mixed in log space, so that halving one way and doubling the other cancel.
                    return std::pow(2.0f,
                                    std::lerp(std::log2(w), std::log2(h), m_matchWidthOrHeight));
                case ScreenMatchMode::Expand:
                    // The smaller ratio: that same screen gives 1, so the canvas is 1600 by 600
                    // units, no side below the reference.
                    return std::min(w, h);
                case ScreenMatchMode::Shrink:
                    return std::max(w, h);
            }
            return 1.0f;
        }
        case ScaleMode::ConstantPhysicalSize:
            // Pixels per inch over units per inch: 96 dpi in points gives 96 / 72, about 1.33
            // pixels a unit.
            return (dpi > 0 ? dpi : m_fallbackDpi) / UnitsPerInch(m_unit);
    }
    return 1.0f;
}

float CanvasScaler::CanvasPixelsPerUnit() const {
    if (m_mode != ScaleMode::ConstantPhysicalSize || m_spriteDpi <= 0) {
        return m_referencePixelsPerUnit;
    }
    // With the default numbers, in points: 100 * 72 / 96 = 75.
    return m_referencePixelsPerUnit * UnitsPerInch(m_unit) / m_spriteDpi;
}

}  // namespace Orrin
