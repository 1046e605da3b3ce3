/*
 * Drives an image's alpha from a looping clock and a piecewise linear curve. Start binds the image
 * and settles the cycle length, which Update then uses to wrap the clock before AlphaAt picks the
 * segment.
 */
#include "ui/widgets/motion/ImageAlpha.h"

#include "base/text/NumberText.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "host/platform/Time.h"
#include "host/ui/Image.h"

#include <algorithm>
#include <cmath>

ORRIN_DEFINE_TYPE(ImageAlpha, "ImageAlpha")

namespace {

float Between(float t, float ta, float aa, float tb, float ab) {
    // Two points at the same time would divide by zero below.
    if (ta == tb) {
        return aa;
    }
    // With the defaults, t = 6 lies halfway from (5, 1) to (7, 0) and gives 0.5.
    return aa + (ab - aa) * std::clamp((t - ta) / std::fabs(tb - ta), 0.0f, 1.0f);
}

}  // namespace

void ImageAlpha::Describe(Orrin::Fields<ImageAlpha>& fields) {
    fields.Add("time1", &ImageAlpha::time1)
        .Add("alpha1", &ImageAlpha::alpha1)
        .Add("time2", &ImageAlpha::time2)
        .Add("alpha2", &ImageAlpha::alpha2)
        .Add("time3", &ImageAlpha::time3)
        .Add("alpha3", &ImageAlpha::alpha3)
        .Add("time4", &ImageAlpha::time4)
        .Add("alpha4", &ImageAlpha::alpha4)
        .Add("time5", &ImageAlpha::time5)
        .Add("alpha5", &ImageAlpha::alpha5)
        .Add("color", &ImageAlpha::color);
}

ImageAlpha::ImageAlpha() = default;
ImageAlpha::~ImageAlpha() = default;

void ImageAlpha::Start() {
    image = Orrin::Ref<Orrin::Image>(sceneObject().GetComponent<Orrin::Image>());
    time1 = 0;
    // The cycle length is the divisor of the fmod in Update, and a zero there would turn the clock
    // into NaN.
    if (time5 <= 0) {
        time5 = 1;
        Orrin::Log::Error("time4 is error " + Orrin::NumberText::ToString(time4));
    }
}

float ImageAlpha::AlphaAt(float t) const {
    // Each segment includes its start and excludes its end, so a shared point belongs to the later
    // one. Equal times make an empty segment, as time4 and time5 do by default.
    if (t >= time1 && t < time2) {
        return Between(t, time1, alpha1, time2, alpha2);
    }
    if (t >= time2 && t < time3) {
        return Between(t, time2, alpha2, time3, alpha3);
    }
    if (t >= time3 && t < time4) {
        return Between(t, time3, alpha3, time4, alpha4);
    }
    if (t >= time4 && t < time5) {
        return Between(t, time4, alpha4, time5, alpha5);
    }
    // A time that no segment covers is fully opaque.
    return 1;
}

void ImageAlpha::Update() {
    Orrin::Image* shown = image.TryGet();
    if (shown == nullptr) {
        return;
    }
    // The remainder carries over: 14.75 + 0.5 in a cycle of 15 gives 0.25.
    curTime = std::fmod(curTime + Orrin::Time::deltaTime(), time5);
    // The alpha of the color field is not used; the curve replaces it.
    shown->setColor({color.r, color.g, color.b, AlphaAt(curTime)});
}
