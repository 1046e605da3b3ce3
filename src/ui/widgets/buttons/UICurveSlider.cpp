/*
 * Spreads one value from 0 to 1 along a chain of filled images. Init gives each filled image a
 * stage with the path length from StageLength, and stageMaxList keeps the running total where that
 * stage ends. SetValue scales the value by maxValue and walks those ends, so it depends on Init
 * having run and sees a resized image only after another Init.
 */
#include "ui/widgets/buttons/UICurveSlider.h"

#include "base/math/Mathf.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/ui/Image.h"

#include <algorithm>
#include <cmath>

ORRIN_DEFINE_TYPE(UICurveSlider, "UICurveSlider")

namespace {

using Image = Orrin::Image;

float StageLength(const Image& image) {
    const auto& rect = static_cast<const Orrin::RectTransform&>(image.transform());
    Orrin::Vector2 size = rect.sizeDelta();
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
            return size.x;
        case Image::FillMethod::Vertical:
            return size.y;
        case Image::FillMethod::Radial90:
            return size.x * UICurveSlider::PI * 0.25f;
        case Image::FillMethod::Radial180: {
            auto origin = static_cast<Image::Origin180>(image.fillOrigin());
            // An arc from the bottom or top spans the width, otherwise the height; half a circle
            // on a diameter of 100 is about 157 long.
            bool across = origin == Image::Origin180::Bottom || origin == Image::Origin180::Top;
            return (across ? size.x : size.y) * UICurveSlider::PI * 0.5f;
        }
        case Image::FillMethod::Radial360:
            return size.x * UICurveSlider::PI;
    }
    return 0;
}

}  // namespace

void UICurveSlider::Describe(Orrin::Fields<UICurveSlider>& fields) {
    fields.Add("ImgList", &UICurveSlider::ImgList);
}

void UICurveSlider::Awake() {
    Init();
}

void UICurveSlider::OnDestroy() {
    Clear();
}

void UICurveSlider::Clear() {
    stageMaxList.clear();
    stageLenthList.clear();
    maxValue = 0;
    value = 0;
}

void UICurveSlider::Init() {
    // This also puts the value back to 0, while the images keep their fill until the next
    // SetValue.
    Clear();
    for (const auto& ref : ImgList) {
        const Image* image = ref.TryGet();
        if (image == nullptr || image->imageType() != Image::Type::Filled) {
            continue;
        }
        float length = StageLength(*image);
        stageLenthList.push_back(length);
        maxValue += length;
        stageMaxList.push_back(maxValue);
    }
}

void UICurveSlider::SetValue(float v) {
    // std::clamp would pass NaN through, so it is turned into 0 first.
    value = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    float t = value * maxValue;
    bool reached = false;
    std::size_t stages = std::min({stageMaxList.size(), stageLenthList.size(), ImgList.size()});
    for (std::size_t i = 0; i < stages; ++i) {
        float amount = 1.0f;
        if (reached) {
            amount = 0.0f;
        } else if (t < stageMaxList[i]) {
            reached = true;
            float length = stageLenthList[i];
            // With stages of 100 and 300, a value of 0.5 gives t = 200: the first stage is full,
            // the second gets 1 - (400 - 200) / 300, about 0.33, and later ones get 0.
            amount = length > 0 ? 1.0f - (stageMaxList[i] - t) / length : 0.0f;
        }
        Image* image = ImgList[i].TryGet();
        if (image != nullptr && image->imageType() == Image::Type::Filled) {
            image->setFillAmount(amount);
        }
    }
}
