#pragma once
// Fades a scene object's canvas group in or out. The fading is done by a `FadeInOut` added to
// the object, which removes itself when the fade ends. The step per frame is fixed when a fade
// starts, from that frame's time (or from the first frame with time, when it starts in a frame
// of none), so a fade lasts about `duration` / (the delta time at its start) frames.
//
// One fade runs on an object at a time: starting one replaces the fade that runs, in either
// direction. A fade's callback runs once, when its fade reaches the end value; a fade that is
// stopped or replaced never calls it. A fade of no duration sets the alpha and calls it at once.
#include "base/Callback.h"
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"

namespace Orrin {
template <class T>
class Fields;
class CanvasGroup;
class SceneObject;
}  // namespace Orrin

class FadeInOut : public Orrin::ScriptComponent {
    ORRIN_OBJECT(FadeInOut, Orrin::ScriptComponent)
public:
    struct FadeCallback : Orrin::Callback<FadeCallback, void()> {
        using Callback::Callback;
    };
    static void Describe(Orrin::Fields<FadeInOut>& fields);
    FadeInOut();
    ~FadeInOut() override;

    bool IsFadeIn = false;
    bool IsFadeOut = false;
    float mChangeValue = 0;
    float mEndValue = 0;
    Orrin::Ref<Orrin::SceneObject> mFade;
    Orrin::Ref<Orrin::CanvasGroup> _CG;
    /// The callback of the fade that runs.
    FadeCallback ator;

    /// Raises the object's alpha to `endValue` over `duration` seconds; nothing when it is not
    /// below. The canvas group is added when missing. Throws `ArgumentNull` without an object.
    static void FadeIn(Orrin::SceneObject* object, float endValue, float duration,
                       FadeCallback callback = nullptr);
    /// Lowers it; nothing when it is not above.
    static void FadeOut(Orrin::SceneObject* object, float endValue, float duration,
                        FadeCallback callback = nullptr);
    /// Ends a fade in of the object where its alpha stands, dropping its callback.
    static void StopFadeIn(Orrin::SceneObject* object);
    static void StopFadeOut(Orrin::SceneObject* object);

    /// The canvas group faded: the one kept, else that of `mFade` (or of this object), added
    /// when missing.
    Orrin::CanvasGroup& canvasGroup();

protected:
    void Update() override;

private:
    static void Fade(Orrin::SceneObject* object, float endValue, float duration,
                     FadeCallback callback, bool in);
    static FadeInOut* Running(Orrin::SceneObject& object);
    void FixStep(float alpha, float deltaTime);
    void Finish();

    float m_duration = 0;
    bool m_stepPending = false;
};
