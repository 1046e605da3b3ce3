#pragma once
// The base of every drawing asset (shader, material, texture, mesh, sprite).
//
// Assets are counted: hold them with `Shared<T>`, point at them with `Ref<T>`. `Destroy()` kills
// an asset under its holders at once: handles test false and its GPU objects are released. The
// memory goes when the last counted holder lets go, or at once when nobody holds it.
#include "base/Handle.h"

#include <string>
#include <string_view>

namespace Orrin {

class RenderAsset : public Mortal {
public:
    RenderAsset() = default;
    ~RenderAsset() override = default;

    const std::string& name() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }

    /// Releases the GPU objects and makes every handle test false. A second call does nothing.
    void Destroy();

protected:
    /// Frees what the asset holds on the GPU. Safe to call twice; each subclass's destructor
    /// calls its own, since a base destructor cannot reach it.
    virtual void ReleaseGpu() {}

private:
    std::string m_name;
};

/// Makes an asset whose first counted holder is the returned one.
template <class T, class... A>
Shared<T> MakeAsset(A&&... args) {
    return Shared<T>(new T(std::forward<A>(args)...));
}

}  // namespace Orrin
