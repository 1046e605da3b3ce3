/*
 * Colours vertices by height. SpanOf finds the lowest and highest y, Span::At turns a height into
 * a fraction of that range, and the fraction blends bottomColor into topColor. Text vertices
 * arrive through the VertexHelper overload and are changed in place, while the Mesh overload
 * builds a new colour list. Nothing is kept between calls, so changed colours show only when the
 * vertices are processed again.
 */
#include "ui/widgets/controls/UIGradient.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Mesh.h"
#include "host/ui/Text.h"

#include <algorithm>

namespace Dorva {

ORRIN_DEFINE_TYPE(UIGradient, "Dorva.UIGradient")

namespace {

/// Where a height lies between the lowest and the highest, 0 to 1; 1 when they are one.
struct Span {
    float bottom;
    float top;
    // For a span from 10 to 30, a height of 15 gives 0.25. The comparison also avoids dividing by
    // zero on a flat span.
    float At(float y) const { return top > bottom ? (y - bottom) / (top - bottom) : 1.0f; }
};

template <class Range, class Height>
Span SpanOf(const Range& items, Height height) {
    // An empty range returns this zero span, which is harmless because there are then no vertices
    // to colour.
    Span span{0.0f, 0.0f};
    bool first = true;
    for (const auto& item : items) {
        float y = height(item);
        // The first item sets both ends. Starting from 0 instead would stretch heights of 10 to 30
        // into a span of 0 to 30.
        span.bottom = first ? y : std::min(span.bottom, y);
        span.top = first ? y : std::max(span.top, y);
        first = false;
    }
    return span;
}

}  // namespace

void UIGradient::Describe(Orrin::Fields<UIGradient>& fields) {
    fields.Add("topColor", &UIGradient::topColor).Add("bottomColor", &UIGradient::bottomColor);
}

void UIGradient::Refresh() {
    if (auto* label = sceneObject().GetComponent<Orrin::Text>()) {
        label->SetVerticesDirty();
    }
}

void UIGradient::ModifyMesh(Orrin::VertexHelper& helper) {
    // A disabled effect leaves the vertices' own colours alone; the Mesh overload has no such
    // check.
    if (!isActiveAndEnabled()) {
        return;
    }
    ModifyVertices(helper.vertices());
}

void UIGradient::ModifyVertices(std::vector<Orrin::UIVertex>& vertices) {
    Span span = SpanOf(vertices, [](const Orrin::UIVertex& v) { return v.position.y; });
    Orrin::Color32 bottom = bottomColor.ToColor32();
    Orrin::Color32 top = topColor.ToColor32();
    for (Orrin::UIVertex& vertex : vertices) {
        vertex.color = Orrin::Color32::Lerp(bottom, top, span.At(vertex.position.y));
    }
}

void UIGradient::ModifyMesh(Orrin::Mesh& mesh) {
    const std::vector<Orrin::Vector3>& positions = mesh.vertices();
    Span span = SpanOf(positions, [](const Orrin::Vector3& p) { return p.y; });
    Orrin::Color32 bottom = bottomColor.ToColor32();
    Orrin::Color32 top = topColor.ToColor32();
    std::vector<Orrin::Color> colors;
    colors.reserve(positions.size());
    for (const Orrin::Vector3& p : positions) {
        // Blended as Color32 and only then converted, so a mesh gets the same 8-bit steps as the
        // text path. One colour is pushed per position, in order, to keep the lists aligned.
        colors.push_back(
            Orrin::Color::FromColor32(Orrin::Color32::Lerp(bottom, top, span.At(p.y))));
    }
    mesh.setColors(colors);
}

}  // namespace Dorva
