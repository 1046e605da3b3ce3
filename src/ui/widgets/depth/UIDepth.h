#pragma once
// Puts its object's drawing at a sorting layer and order: as a canvas of its own that overrides
// sorting (`isUI`, a canvas added when missing), or by giving every renderer below it, inactive
// ones included, the layer and order. An empty layer name leaves layers as they are.
#include "host/object/ScriptComponent.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

class UIDepth : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UIDepth, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<UIDepth>& fields);

    int order = 0;
    bool isUI = true;
    std::string sortingLayerName;

    /// Stores the name, then applies layer and order again.
    void SetSortingLayerName(std::string name);
    void Go();

protected:
    void Start() override { Go(); }
};
