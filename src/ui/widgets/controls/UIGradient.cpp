#include "ui/widgets/controls/UIGradient.h"

#include "base/math/Color32.h"
#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/Texture.h"

#include <algorithm>
#include <limits>

ORRIN_DEFINE_TYPE(Dorva::UIGradient, "Dorva.UIGradient")

namespace Dorva {

UIGradient::UIGradient() = default;
UIGradient::~UIGradient() = default;

void UIGradient::Describe(Orrin::Fields<UIGradient>& fields) {
    fields.Add("topColor", &UIGradient::topColor).Add("bottomColor", &UIGradient::bottomColor);
}

void UIGradient::ModifyMesh(Orrin::VertexHelper& helper) {
    if (!isActiveAndEnabled()) {
        return;
    }
    int count = helper.currentVertCount();
    if (count == 0) {
        return;
    }
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    Orrin::UIVertex vertex;
    for (int i = 0; i < count; ++i) {
        helper.PopulateUIVertex(vertex, i);
        bottom = std::min(bottom, vertex.position.y);
        top = std::max(top, vertex.position.y);
    }
    float height = top - bottom;
    Orrin::Color32 from = bottomColor.ToColor32();
    Orrin::Color32 to = topColor.ToColor32();
    for (int i = 0; i < count; ++i) {
        helper.PopulateUIVertex(vertex, i);
        float t = height > 0 ? (vertex.position.y - bottom) / height : 0.0f;
        vertex.color = Orrin::Color32::Lerp(from, to, t);
        helper.SetUIVertex(vertex, i);
    }
}

}  // namespace Dorva
