#pragma once
// Sizes its own rect transform to what its layout elements ask for: their minimum or their
// preferred size, on each axis it is told to fit.
#include "host/ui/LayoutElementInterfaces.h"
#include "host/ui/UIBehaviour.h"

namespace Orrin {

class ContentSizeFitter final : public UIBehaviour, public ILayoutSelfController {
    ORRIN_OBJECT(ContentSizeFitter, UIBehaviour)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;

    FitMode horizontalFit() const { return m_fit[0]; }
    void setHorizontalFit(FitMode fit);
    FitMode verticalFit() const { return m_fit[1]; }
    void setVerticalFit(FitMode fit);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();
    FitMode m_fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

/// Keeps its rect transform at an aspect ratio: its width drives its height or the other way,
/// or it fits inside or covers its parent.
class AspectRatioFitter final : public UIBehaviour, public ILayoutSelfController {
    ORRIN_OBJECT(AspectRatioFitter, UIBehaviour)
public:
    enum class AspectMode {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4,
    };

    AspectRatioFitter() = default;

    AspectMode aspectMode() const { return m_mode; }
    void setAspectMode(AspectMode mode);
    /// Width over height; kept positive.
    float aspectRatio() const { return m_ratio; }
    void setAspectRatio(float ratio);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override { Apply(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Apply();
    void SetDirty();
    AspectMode m_mode = AspectMode::None;
    float m_ratio = 1.0f;
    bool m_applying = false;
};

}  // namespace Orrin
