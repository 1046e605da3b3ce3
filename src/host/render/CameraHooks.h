#pragma once
// What components on a camera's object hear around that camera's drawing.

namespace Orrin {

/// Calls components on a camera's object around that camera's drawing.
class CameraHooks {
public:
    virtual ~CameraHooks() = default;
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
};

}  // namespace Orrin
