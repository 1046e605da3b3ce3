/*
 * Sizes a background once, on waking, so that it is at least as tall as a canvas baseW units wide,
 * keeping the image's proportions when it grows.
 */
#include "ui/widgets/fitting/AutoBackground.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/platform/Screen.h"

ORRIN_DEFINE_TYPE(AutoBackground, "AutoBackground")

void AutoBackground::Describe(Orrin::Fields<AutoBackground>& fields) {
    fields.Add("imageW", &AutoBackground::imageW)
        .Add("imageH", &AutoBackground::imageH)
        .Add("baseW", &AutoBackground::baseW)
        .Add("baseH", &AutoBackground::baseH);
}

void AutoBackground::Awake() {
    auto* rect = dynamic_cast<Orrin::RectTransform*>(&transform());
    int width = Orrin::Screen::width();
    int height = Orrin::Screen::height();
    if (!rect || width <= 0 || height <= 0 || imageH <= 0) {
        return;
    }
    float canvasHeight = baseW / (static_cast<float>(width) / static_cast<float>(height));
    // With baseW 1000 on a 2000 by 1500 screen the canvas is 750 high, so a 1200 by 600 image
    // becomes 1500 by 750.
    if (imageH < canvasHeight) {
        rect->setSizeDelta({canvasHeight * imageW / imageH, canvasHeight});
    } else {
        rect->setSizeDelta({imageW, imageH});
    }
}
