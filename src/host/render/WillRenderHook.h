#pragma once
// What components on a renderer's object hear just before a camera draws the renderer.

namespace Orrin {

/// Calls components on a renderer's object just before a camera draws the renderer.
class WillRenderHook {
public:
    virtual ~WillRenderHook() = default;
    virtual void OnWillRenderObject() = 0;
};

}  // namespace Orrin
