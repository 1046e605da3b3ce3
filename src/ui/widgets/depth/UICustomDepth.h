#pragma once
// Like `UIDepth`, with two differences: an empty layer name means "Default", and only active
// renderers are touched. With `isBone` every active sprite mesh below it is also moved to the
// layer, its order becoming its own authored order plus `order`; the authored order is taken
// the first time a sprite mesh is seen, so updating again never adds the offset twice. What was
// taken is a field, so a copy of live art remembers its meshes' own orders too.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"

#include <string>
#include <vector>

namespace Orrin {
template <class T>
class Fields;
}

class SpriteMeshRenderer;

/// A sprite mesh seen, with its order from before it was first seen.
struct BoneOrder {
    static void Describe(Orrin::Fields<BoneOrder>& fields);
    Orrin::Ref<SpriteMeshRenderer> mesh;
    int order = 0;
};

class UICustomDepth : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UICustomDepth, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<UICustomDepth>& fields);

    std::string sortLayerName;
    int order = 0;
    bool isUI = true;
    bool isBone = false;
    /// Each sprite mesh seen, once.
    std::vector<BoneOrder> boneDic;

    void UpdateSortLayer();

protected:
    void OnEnable() override { UpdateSortLayer(); }
};
