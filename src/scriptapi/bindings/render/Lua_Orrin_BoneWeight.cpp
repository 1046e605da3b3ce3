/*
 * Registers `BoneWeight` with Lua, spreading its two arrays over numbered properties.
 */
#include "scriptapi/bindings/render/Lua_Orrin_BoneWeight.h"

#include "scriptapi/bindings/render/RenderTypes.h"

namespace Dorva {

namespace {

using Orrin::BoneWeight;

// The slot is a template argument, so each instantiation is an ordinary function whose address can
// be handed to `Property`; `Bone<2>` reads `boneIndex[2]`.
template <int I>
int Bone(BoneWeight& w) {
    return w.boneIndex[I];
}
template <int I>
void SetBone(BoneWeight& w, int index) {
    w.boneIndex[I] = index;
}
template <int I>
float Weight(BoneWeight& w) {
    return w.weight[I];
}
// Stores the value as given; the other slots are not rescaled to keep a total.
template <int I>
void SetWeight(BoneWeight& w, float weight) {
    w.weight[I] = weight;
}

}  // namespace

void Lua_Orrin_BoneWeight::reg(lua_State* state) {
    Lua::Class<BoneWeight>(state, "Orrin.BoneWeight")
        .Constructor<>()
        .Property("boneIndex0", &Bone<0>, &SetBone<0>)
        .Property("boneIndex1", &Bone<1>, &SetBone<1>)
        .Property("boneIndex2", &Bone<2>, &SetBone<2>)
        .Property("boneIndex3", &Bone<3>, &SetBone<3>)
        .Property("weight0", &Weight<0>, &SetWeight<0>)
        .Property("weight1", &Weight<1>, &SetWeight<1>)
        .Property("weight2", &Weight<2>, &SetWeight<2>)
        .Property("weight3", &Weight<3>, &SetWeight<3>);
}

}  // namespace Dorva
