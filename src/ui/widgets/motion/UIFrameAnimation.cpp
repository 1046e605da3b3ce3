/*
 * Shows one cell of a sheet at a time by moving the UV rectangle of a RawImage. Awake fixes the
 * cell size and count from the authored grid and may draw a starting cell; Update counts time and
 * advances curIndex, which Apply turns into a column, a row and a rectangle. The cell size is
 * worked out in Awake alone, so later changes to xFrames or yFrames do not resize the rectangle.
 */
#include "ui/widgets/motion/UIFrameAnimation.h"

#include "base/math/Random.h"
#include "base/math/Rect.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Time.h"
#include "host/ui/RawImage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

ORRIN_DEFINE_TYPE(UIFrameAnimation, "UIFrameAnimation")

void UIFrameAnimation::Describe(Orrin::Fields<UIFrameAnimation>& fields) {
    fields.Add("randomStart", &UIFrameAnimation::randomStart)
        .Add("xFrames", &UIFrameAnimation::xFrames)
        .Add("yFrames", &UIFrameAnimation::yFrames)
        .Add("Step", &UIFrameAnimation::Step)
        .Add("curIndex", &UIFrameAnimation::curIndex);
}

UIFrameAnimation::UIFrameAnimation() = default;
UIFrameAnimation::~UIFrameAnimation() = default;

void UIFrameAnimation::Awake() {
    image = Orrin::Ref<Orrin::RawImage>(sceneObject().GetComponent<Orrin::RawImage>());
    xFrames = std::max(xFrames, 1);
    yFrames = std::max(yFrames, 1);
    uvStepX = 1.0f / static_cast<float>(xFrames);
    uvStepY = 1.0f / static_cast<float>(yFrames);
    // Authored counts may be large: their product is counted wide and capped.
    totalStep = static_cast<int>(std::min<std::int64_t>(
        static_cast<std::int64_t>(xFrames) * yFrames, std::numeric_limits<int>::max()));
    m_lastTime = 0;
    if (randomStart) {
        curIndex = Orrin::Random::Default().Range(0, totalStep);
    }
    Apply();
}

void UIFrameAnimation::Apply() {
    // Counts changed after waking must not divide by zero.
    totalStep = std::max(totalStep, 1);
    xFrames = std::max(xFrames, 1);
    curIndex %= totalStep;
    // The remainder keeps the sign of curIndex: with 8 cells, -1 stays -1 here and becomes 7.
    if (curIndex < 0) {
        curIndex += totalStep;
    }
    _vertSteps = curIndex / xFrames;
    _horiSteps = curIndex % xFrames;
    if (Orrin::RawImage* raw = image.TryGet()) {
        // Rows count down from the top while v grows upwards, hence the flip. On a 4 by 2 sheet,
        // index 5 is column 1, row 1: x = 0.25, y = 1 - 2 * 0.5 = 0.
        raw->setUvRect(Orrin::Rect{static_cast<float>(_horiSteps) * uvStepX,
                                   1.0f - static_cast<float>(_vertSteps + 1) * uvStepY, uvStepX,
                                   uvStepY});
    }
}

void UIFrameAnimation::Update() {
    if (!image) {
        return;
    }
    m_lastTime += Orrin::Time::deltaTime();
    if (m_lastTime >= Step) {
        // Time beyond Step is dropped, so a long frame still advances one cell.
        m_lastTime = 0;
        curIndex += 1;
        Apply();
    }
}
