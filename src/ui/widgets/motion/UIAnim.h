#pragma once
// A flip-book on the image of its object: its sprites shown one after another, `FPS` a second,
// forward or backward, once or looping. Each frame may resize the image to the sprite's native
// size or scale it by its entry of `sizeFrames`.
//
// A run that is not looping stops with its frame past the end, so `Play` alone does not restart
// it: `Rewind` or `Stop` does. A frame with no sprite (none in the list, or past its end) shows
// nothing, and a frame past the end of `sizeFrames` leaves the scale as it is.
#include "base/Handle.h"
#include "core/framework/IControl.h"
#include "host/object/ScriptComponent.h"

#include <vector>

namespace Orrin {
template <class T>
class Fields;
class Image;
class Sprite;
}  // namespace Orrin

class UIAnim : public Orrin::ScriptComponent, public Dorva::IControl {
    ORRIN_OBJECT(UIAnim, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<UIAnim>& fields);
    UIAnim();
    ~UIAnim() override;

    Orrin::Ref<Orrin::Image> ImageSource;
    int mCurFrame = 0;
    float mDelta = 0;
    float FPS = 5;
    std::vector<Orrin::Shared<Orrin::Sprite>> SpriteFrames;
    std::vector<float> sizeFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;
    bool nativeSize = true;

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

    void Play();
    void PlayReverse();
    void Pause();
    void Resume();
    /// Shows the first frame and stops.
    void Stop();
    /// Shows the first frame and plays forward.
    void Rewind();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetSprite(int index);
};
