#include "scriptapi/bindings/ui/Lua_Orrin_UI_MaskUtilities.h"

#include "host/object/Transform.h"
#include "host/ui/MaskUtilities.h"
#include "host/ui/RectMask2D.h"
#include "scriptapi/bindings/ui/UITypes.h"

#include <vector>

namespace Dorva {

void Lua_Orrin_UI_MaskUtilities::reg(lua_State* state) {
    using Orrin::Component;
    using Orrin::MaskUtilities;
    using Orrin::RectMask2D;
    using Orrin::Transform;
    Lua::Class<MaskUtilities>(state, "Orrin.UI.MaskUtilities")
        .Static("NotifyStencilStateChanged", &MaskUtilities::NotifyStencilStateChanged)
        .Static("GetStencilDepth", &MaskUtilities::GetStencilDepth)
        .Static("IsDescendantOrSelf", &MaskUtilities::IsDescendantOrSelf)
        .Static("GetRectMaskForClippable", &MaskUtilities::GetRectMaskForClippable)
        .Static(
            "GetRectMasksForClip",
            +[](RectMask2D& clipper) {
                std::vector<RectMask2D*> masks;
                MaskUtilities::GetRectMasksForClip(clipper, masks);
                return masks;
            })
        .Static("FindRootSortOverrideCanvas", &MaskUtilities::FindRootSortOverrideCanvas);
}

}  // namespace Dorva
