#pragma once
// Plays the cells of a sprite sheet on the raw image of its object, left to right and top row
// first, one cell every `Step` seconds, from a random cell unless `randomStart` is off.
#include "base/Handle.h"
#include "host/object/ScriptComponent.h"

namespace Orrin {
template <class T>
class Fields;
class RawImage;
}  // namespace Orrin

class UIFrameAnimation : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UIFrameAnimation, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<UIFrameAnimation>& fields);
    UIFrameAnimation();
    ~UIFrameAnimation() override;

    Orrin::Ref<Orrin::RawImage> image;
    bool randomStart = true;
    int xFrames = 1;
    int yFrames = 1;
    float Step = 0.1f;
    float m_lastTime = 0;
    int totalStep = 1;
    float uvStepX = 1;
    float uvStepY = 1;
    int _horiSteps = 0;
    int _vertSteps = 0;
    int curIndex = 0;

    /// Shows cell `curIndex` (taken modulo the cell count).
    void Apply();

protected:
    void Awake() override;
    void Update() override;
};
