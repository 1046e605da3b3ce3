#pragma once
// The base of every drawing asset (shader, material, texture, mesh, sprite).
//
// Assets are counted: hold them with `Shared<T>`, point at them with `Ref<T>`. Destroying one
// (`Object::DestroyImmediate`) kills it under its holders at once: handles test false and its
// GPU objects are released. The memory goes when the last counted holder lets go, or with the
// host's other dead objects when nobody holds it.
#include "base/Handle.h"
#include "host/object/Object.h"

namespace Orrin {

class RenderAsset : public Object {
    ORRIN_OBJECT(RenderAsset, Object)

public:
    ~RenderAsset() override = default;

protected:
    RenderAsset() = default;
    void DestroyNow() override;
    /// Frees what the asset holds on the GPU. Safe to call twice; each subclass's destructor
    /// calls its own, since a base destructor cannot reach it.
    virtual void ReleaseGpu() {}
};

}  // namespace Orrin
