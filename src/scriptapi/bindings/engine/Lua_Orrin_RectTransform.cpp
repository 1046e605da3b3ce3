#include "scriptapi/bindings/engine/Lua_Orrin_RectTransform.h"

#include "host/object/RectTransform.h"
#include "lua/Class.h"

#include <array>
#include <vector>

namespace Dorva {

namespace {

using Orrin::RectTransform;
using Orrin::Vector3;

// Callers that reuse one array pass it and get it back filled (from 1); others get a new one.
Lua::Table FillCorners(lua_State* L, const Lua::Table& into,
                       const std::array<Vector3, 4>& corners) {
    into.ref->Push(L);
    for (int i = 0; i < 4; ++i) {
        Lua::Convert<Vector3>::Push(L, corners[static_cast<std::size_t>(i)]);
        lua_rawseti(L, -2, i + 1);
    }
    lua_pop(L, 1);
    return into;
}

std::vector<Vector3> Corners(const std::array<Vector3, 4>& corners) {
    return {corners.begin(), corners.end()};
}

}  // namespace

void Lua_Orrin_RectTransform::reg(lua_State* state) {
    Lua::Class<RectTransform, Orrin::Transform>(state, "Orrin.RectTransform")
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax)
        .Property("anchoredPosition", &RectTransform::anchoredPosition,
                  &RectTransform::setAnchoredPosition)
        .Property("anchoredPosition3D", &RectTransform::anchoredPosition3D,
                  &RectTransform::setAnchoredPosition3D)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta)
        .Property("pivot", &RectTransform::pivot, &RectTransform::setPivot)
        .Property(
            "onDimensionsChanged", +[](RectTransform& r) { return &r.onDimensionsChanged(); })
        .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::setOffsetMin)
        .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::setOffsetMax)
        .Property("rect", &RectTransform::rect)
        .Method(
            "GetLocalCorners", +[](RectTransform& r) { return Corners(r.GetLocalCorners()); })
        .Method(
            "GetLocalCorners",
            +[](RectTransform& r, Lua::Table into, lua_State* L) {
                return FillCorners(L, into, r.GetLocalCorners());
            })
        .Method(
            "GetWorldCorners", +[](RectTransform& r) { return Corners(r.GetWorldCorners()); })
        .Method(
            "GetWorldCorners",
            +[](RectTransform& r, Lua::Table into, lua_State* L) {
                return FillCorners(L, into, r.GetWorldCorners());
            })
        .Method("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors)
        .Method("SetInsetAndSizeFromParentEdge", &RectTransform::SetInsetAndSizeFromParentEdge)
        .Method("ForceUpdateRectTransforms", &RectTransform::ForceUpdateRectTransforms);
}

}  // namespace Dorva
