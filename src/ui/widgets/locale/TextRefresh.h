#pragma once
// After a language switch: font sizes, then texts, of the persistent UI are applied again. The
// persistent UI is the child "Canvas" of the scene object "DontDestroy"; objects switched off
// are left for their own enabling to catch up.
namespace Dorva {

class TextRefresh {
public:
    /// `Refresh` on every `LocalizeFont`, then every `Localize`, under the persistent canvas,
    /// depth first, on active objects only. Nothing without that canvas.
    static void RefreshPersistentCanvas();
    /// Runs the refresh as a routine on the framework's host object: its first step within
    /// this call, then it waits one frame and ends. Nothing when the host object is gone.
    static void Start();
};

}  // namespace Dorva
