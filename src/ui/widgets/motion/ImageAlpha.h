#pragma once
// Cycles the alpha of the image of its object through five points in time, interpolating
// between them, and repeats every `time5` seconds. The defaults show the image for 5 s, fade it
// out over 2 s and hide it for 8 s.
#include "base/Handle.h"
#include "base/math/Color.h"
#include "host/object/ScriptComponent.h"

namespace Orrin {
template <class T>
class Fields;
class Image;
}  // namespace Orrin

class ImageAlpha : public Orrin::ScriptComponent {
    ORRIN_OBJECT(ImageAlpha, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<ImageAlpha>& fields);
    ImageAlpha();
    ~ImageAlpha() override;

    float time1 = 0;
    float alpha1 = 1;
    float time2 = 5;
    float alpha2 = 1;
    float time3 = 7;
    float alpha3 = 0;
    float time4 = 15;
    float alpha4 = 0;
    float time5 = 15;
    float alpha5 = 0;
    Orrin::Ref<Orrin::Image> image;
    Orrin::Color color = Orrin::Color::White();
    float curTime = 0;

    /// The alpha at `t` seconds into the cycle.
    float AlphaAt(float t) const;

protected:
    void Start() override;
    void Update() override;
};
