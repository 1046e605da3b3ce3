#pragma once
// Sets the scale factor of the screen-space canvas on its object: a constant one, or one that
// makes a reference resolution fit the screen by its width, its height, a mix of the two, or
// so that it wholly fits (shrink) or wholly covers (expand).
#include "base/math/Vector.h"
#include "host/ui/UIBehaviour.h"

namespace Orrin {

template <class T>
class Fields;

class CanvasScaler final : public UIBehaviour {
    ORRIN_OBJECT(CanvasScaler, UIBehaviour)
public:
    static void Describe(Fields<CanvasScaler>& fields);
    enum class ScaleMode {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2
    };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    /// What one canvas unit measures on the screen in the physical-size mode.
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    CanvasScaler() = default;

    ScaleMode uiScaleMode() const { return m_mode; }
    void setUiScaleMode(ScaleMode mode) { m_mode = mode; }
    float scaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(float factor) { m_scaleFactor = factor > 0.01f ? factor : 0.01f; }
    Vector2 referenceResolution() const { return m_reference; }
    void setReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return m_match; }
    void setScreenMatchMode(ScreenMatchMode mode) { m_match = mode; }
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void setMatchWidthOrHeight(float match);
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void setReferencePixelsPerUnit(float ppu) { m_referencePixelsPerUnit = ppu; }
    Unit physicalUnit() const { return m_unit; }
    void setPhysicalUnit(Unit unit) { m_unit = unit; }
    /// Dots per inch assumed for physical sizes when the screen does not tell.
    float fallbackScreenDPI() const { return m_fallbackDpi; }
    void setFallbackScreenDPI(float dpi) { m_fallbackDpi = dpi; }
    float defaultSpriteDPI() const { return m_spriteDpi; }
    void setDefaultSpriteDPI(float dpi) { m_spriteDpi = dpi; }

    /// The factor for a screen of this size; the canvas takes it every frame.
    float ScaleFor(Vector2 screen, float dpi) const;
    /// The sprite pixels per unit the canvas takes: in the physical-size mode a sprite pixel
    /// of `defaultSpriteDPI` keeps its physical size whatever the unit.
    float CanvasPixelsPerUnit() const;

private:
    ScaleMode m_mode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1.0f;
    Vector2 m_reference{800, 600};
    ScreenMatchMode m_match = ScreenMatchMode::MatchWidthOrHeight;
    Unit m_unit = Unit::Points;
    float m_matchWidthOrHeight = 0.0f;
    float m_referencePixelsPerUnit = 100.0f;
    float m_fallbackDpi = 96.0f;
    float m_spriteDpi = 96.0f;
};

}  // namespace Orrin
