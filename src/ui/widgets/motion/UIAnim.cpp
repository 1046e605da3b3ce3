/*
 * Steps an index through a list of sprites at a fixed rate and shows each on the image bound in
 * Awake. The play controls only set the flags and the index, while Update keeps the time, moves
 * the index and handles both ends. SetSprite is the one place that touches the image.
 */
#include "ui/widgets/motion/UIAnim.h"

#include "base/math/Vector3.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Time.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"

ORRIN_DEFINE_TYPE(UIAnim, "UIAnim")

void UIAnim::Describe(Orrin::Fields<UIAnim>& fields) {
    fields.Add("FPS", &UIAnim::FPS)
        .Add("SpriteFrames", &UIAnim::SpriteFrames)
        .Add("sizeFrames", &UIAnim::sizeFrames)
        .Add("Foward", &UIAnim::Foward)
        .Add("AutoPlay", &UIAnim::AutoPlay)
        .Add("Loop", &UIAnim::Loop)
        .Add("nativeSize", &UIAnim::nativeSize);
}

UIAnim::UIAnim() = default;
UIAnim::~UIAnim() = default;

void UIAnim::Awake() {
    ImageSource = Orrin::Ref<Orrin::Image>(sceneObject().GetComponent<Orrin::Image>());
}

void UIAnim::Start() {
    if (AutoPlay) {
        Play();
    }
}

void UIAnim::SetSprite(int index) {
    Orrin::Image* image = ImageSource.TryGet();
    if (image == nullptr) {
        return;
    }
    if (index < 0 || index >= FrameCount()) {
        // No such frame: nothing is shown, and the size stays.
        image->setSprite(Orrin::Shared<Orrin::Sprite>());
        image->setEnabled(false);
        return;
    }
    const Orrin::Shared<Orrin::Sprite>& sprite = SpriteFrames[static_cast<std::size_t>(index)];
    image->setSprite(sprite);
    // An empty entry in the list also switches the image off, and the next frame that has a sprite
    // switches it on again.
    image->setEnabled(bool(sprite));
    // The native size wins: sizeFrames is read only when nativeSize is off.
    if (nativeSize) {
        image->SetNativeSize();
    } else if (static_cast<std::size_t>(index) < sizeFrames.size()) {
        float size = sizeFrames[static_cast<std::size_t>(index)];
        image->transform().setLocalScale(Orrin::Vector3{1, 1, 1} * size);
    }
}

void UIAnim::Update() {
    if (!IsPlaying || SpriteFrames.empty()) {
        return;
    }
    mDelta += Orrin::Time::deltaTime();
    // At 5 FPS a frame lasts until more than 0.2 s has gathered. An FPS of 0 makes the limit
    // infinite, so the index never moves.
    if (!(mDelta > 1.0f / FPS)) {
        return;
    }
    // The surplus time is dropped and one update moves one frame at most, so a slow frame rate
    // slows the animation instead of skipping sprites.
    mDelta = 0;
    mCurFrame += Foward ? 1 : -1;
    int count = FrameCount();
    if (mCurFrame >= count) {
        if (Loop) {
            mCurFrame = 0;
            SetSprite(mCurFrame);
        } else {
            // The index stays at the count while the image keeps the last sprite: with 3 sprites
            // it stops at 3 and shows sprite 2.
            IsPlaying = false;
        }
    } else if (mCurFrame < 0) {
        if (Loop) {
            mCurFrame = count - 1;
            SetSprite(mCurFrame);
        } else {
            // The index rests at -1 here, so a later Play steps to frame 0 first.
            IsPlaying = false;
        }
    } else {
        SetSprite(mCurFrame);
    }
}

void UIAnim::Play() {
    IsPlaying = true;
    // The index is kept, so playing goes on from the current frame.
    Foward = true;
}

void UIAnim::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void UIAnim::Pause() {
    IsPlaying = false;
}

void UIAnim::Resume() {
    // The direction is left alone, so a reverse run resumes in reverse, unlike with Play.
    IsPlaying = true;
}

void UIAnim::Stop() {
    mCurFrame = 0;
    SetSprite(mCurFrame);
    IsPlaying = false;
}

void UIAnim::Rewind() {
    mCurFrame = 0;
    // Update moves the index before it shows a sprite, so frame 0 has to be shown here or the run
    // would begin with frame 1.
    SetSprite(mCurFrame);
    Play();
}
