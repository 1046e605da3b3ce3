#pragma once
// Shows a sprite: stretched over the rectangle, sliced by the sprite's borders (corners keep
// their size, edges and centre stretch), tiled at its native size, or filled part way
// horizontally, vertically or radially about a corner, an edge or the centre.
#include "host/ui/LayoutElementInterfaces.h"
#include "host/ui/MaskableGraphic.h"

#include <array>

namespace Orrin {

template <class T>
class Fields;

class Sprite;

class Image : public MaskableGraphic, public ILayoutElement {
    ORRIN_OBJECT(Image, MaskableGraphic)
public:
    static void Describe(Fields<Image>& fields);
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };
    /// Where a fill starts: `fillOrigin` takes the value of the enumeration of its method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Image() = default;

    const Shared<Sprite>& sprite() const { return m_sprite; }
    void setSprite(const Shared<Sprite>& sprite);
    /// Shown in place of `sprite` while set.
    const Shared<Sprite>& overrideSprite() const {
        return m_overrideSprite ? m_overrideSprite : m_sprite;
    }
    void setOverrideSprite(const Shared<Sprite>& sprite);
    Type imageType() const { return m_type; }
    void setImageType(Type type);
    bool preserveAspect() const { return m_preserveAspect; }
    void setPreserveAspect(bool preserve);
    bool fillCenter() const { return m_fillCenter; }
    void setFillCenter(bool fill);
    FillMethod fillMethod() const { return m_fillMethod; }
    void setFillMethod(FillMethod method);
    float fillAmount() const { return m_fillAmount; }
    /// Clamped to 0..1.
    void setFillAmount(float amount);
    bool fillClockwise() const { return m_fillClockwise; }
    void setFillClockwise(bool clockwise);
    int fillOrigin() const { return m_fillOrigin; }
    void setFillOrigin(int origin);
    float pixelsPerUnitMultiplier() const { return m_pixelsPerUnitMultiplier; }
    void setPixelsPerUnitMultiplier(float multiplier);
    /// Pointer hits need at least this alpha in the sprite at the point (0: every point).
    float alphaHitTestMinimumThreshold() const { return m_alphaHitThreshold; }
    void setAlphaHitTestMinimumThreshold(float threshold) { m_alphaHitThreshold = threshold; }
    bool hasBorder() const;
    /// Sprite pixels per rectangle unit.
    float pixelsPerUnit() const;

    Shared<Texture> mainTexture() const override;
    void SetNativeSize() override;
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    void Simple(VertexHelper& helper, const Rect& r, const Rect& uv) const;
    void Sliced(VertexHelper& helper, const Rect& r) const;
    void Tiled(VertexHelper& helper, const Rect& r, const Rect& uv) const;
    void Filled(VertexHelper& helper, const Rect& r, const Rect& uv) const;
    Rect DrawingRect() const;
    /// The sprite's borders in rectangle units, shrunk together where `r` is too small.
    Vector4 AdjustedBorder(const Rect& r) const;
    /// The nine cells of the sprite's borders over `r`: edges in the rectangle and in the
    /// texture, left to right and bottom to top.
    struct Grid {
        std::array<float, 4> xs, ys, us, vs;
    };
    Grid BorderGrid(const Rect& r) const;

    Shared<Sprite> m_sprite;
    Shared<Sprite> m_overrideSprite;
    Type m_type = Type::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
    int m_fillOrigin = 0;
    float m_pixelsPerUnitMultiplier = 1.0f;
    float m_alphaHitThreshold = 0.0f;
};

}  // namespace Orrin
