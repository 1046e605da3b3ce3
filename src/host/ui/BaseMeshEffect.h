#pragma once
// A component that changes the mesh of the graphic on its object after it is made; switching it
// on or off makes the graphic regenerate.
#include "host/ui/Graphic.h"

namespace Orrin {

template <class T>
class Fields;

class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
    ORRIN_OBJECT(BaseMeshEffect, UIBehaviour)
public:
    Graphic* graphic() const;

protected:
    BaseMeshEffect() = default;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void Refresh() const;
};

/// Draws the mesh again behind itself, moved by `effectDistance` in `effectColor`.
class Shadow : public BaseMeshEffect {
    ORRIN_OBJECT(Shadow, BaseMeshEffect)
public:
    static void Describe(Fields<Shadow>& fields);
    Shadow() = default;

    Color effectColor() const { return m_color; }
    void setEffectColor(Color color);
    Vector2 effectDistance() const { return m_distance; }
    /// Kept within 600 units either way.
    void setEffectDistance(Vector2 distance);
    /// Multiplies the effect's alpha by each vertex's own.
    bool useGraphicAlpha() const { return m_useGraphicAlpha; }
    void setUseGraphicAlpha(bool use);

    void ModifyMesh(VertexHelper& helper) override;

protected:
    /// Appends a copy of vertices [start, end) and their triangles, moved and recoloured, and
    /// draws it first.
    void ApplyShadow(VertexHelper& helper, int start, int end, Vector2 offset) const;

private:
    Color m_color{0, 0, 0, 0.5f};
    Vector2 m_distance{1, -1};
    bool m_useGraphicAlpha = true;
};

/// A shadow in each of the four diagonal directions.
class Outline final : public Shadow {
    ORRIN_OBJECT(Outline, Shadow)
public:
    Outline() = default;
    void ModifyMesh(VertexHelper& helper) override;
};

/// Copies each vertex's position into its second texture coordinate.
class PositionAsUV1 final : public BaseMeshEffect {
    ORRIN_OBJECT(PositionAsUV1, BaseMeshEffect)
public:
    PositionAsUV1() = default;
    void ModifyMesh(VertexHelper& helper) override;
};

}  // namespace Orrin
