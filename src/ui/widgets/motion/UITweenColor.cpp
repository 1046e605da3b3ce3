/*
 * Recolours the graphics below one object, at once through SetColor or over a duration through
 * TweenTo, which leaves the interpolation to TweenUtil. Both gather the graphics afresh and pass
 * the colour through TargetOf, which decides what each graphic receives. Awake may apply
 * defaultColor; Start and later enablings go through StartPlay.
 */
#include "ui/widgets/motion/UITweenColor.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/ui/Graphic.h"
#include "ui/widgets/tweening/TweenUtil.h"

ORRIN_DEFINE_TYPE(UITweenColor, "UITweenColor")

void UITweenColor::Describe(Orrin::Fields<UITweenColor>& fields) {
    fields.Add("defaultColor", &UITweenColor::defaultColor)
        .Add("startColor", &UITweenColor::startColor)
        .Add("endColor", &UITweenColor::endColor)
        .Add("duration", &UITweenColor::duration)
        .Add("isKeepOtherColor", &UITweenColor::isKeepOtherColor)
        .Add("isAwakeToDefault", &UITweenColor::isAwakeToDefault)
        .Add("isStartPlay", &UITweenColor::isStartPlay);
}

void UITweenColor::Collect() {
    graphicList.clear();
    sceneObject().GetComponentsInChildren(graphicList, true);
}

Orrin::Color UITweenColor::TargetOf(const Orrin::Graphic& graphic, Orrin::Color c) const {
    if (!isKeepOtherColor) {
        return c;
    }
    Orrin::Color own = graphic.color();
    // A graphic of (1, 0, 0, 1) asked for (0, 1, 0, 0.5) gets (1, 0, 0, 0.5).
    return {own.r, own.g, own.b, c.a};
}

void UITweenColor::SetColor(Orrin::Color c) {
    Collect();
    for (Orrin::Graphic* graphic : graphicList) {
        graphic->setColor(TargetOf(*graphic, c));
    }
}

void UITweenColor::ResetToNorColor() {
    SetColor(defaultColor);
}

void UITweenColor::TweenTo(Orrin::Color c, bool immediately) {
    Collect();
    for (Orrin::Graphic* graphic : graphicList) {
        Dorva::TweenUtil::Color(*graphic, nullptr, TargetOf(*graphic, c),
                                immediately ? 0.0f : duration);
    }
}

void UITweenColor::Set(Orrin::Color start, Orrin::Color end, float d) {
    startColor = start;
    endColor = end;
    duration = d;
}

void UITweenColor::Forward(bool immediately) {
    TweenTo(endColor, immediately);
}

void UITweenColor::Reverse(bool immediately) {
    // startColor serves only as this target: neither Forward nor StartPlay applies it before
    // tweening.
    TweenTo(startColor, immediately);
}

void UITweenColor::Awake() {
    if (isAwakeToDefault) {
        ResetToNorColor();
    }
}

void UITweenColor::StartPlay() {
    if (isStartPlay) {
        // Resetting first lets each replay begin from defaultColor, or from its alpha alone under
        // isKeepOtherColor; otherwise a second replay could find the graphics already at endColor.
        ResetToNorColor();
        TweenTo(endColor, false);
    }
}

void UITweenColor::Start() {
    StartPlay();
}

void UITweenColor::OnEnable() {
    // The first enabling comes before Start, which plays it.
    if (started()) {
        StartPlay();
    }
}
