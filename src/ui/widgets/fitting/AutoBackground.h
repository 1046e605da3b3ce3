#pragma once
// A background picture of `imageW` x `imageH` pixels behind a canvas `baseW` wide: when it
// wakes, a screen taller than the picture's shape (the canvas then being taller than `imageH`)
// scales the picture up, keeping its shape, until it covers the canvas's height; otherwise it
// keeps its own size. `baseH` is kept for the art and not used.
#include "host/object/ScriptComponent.h"

namespace Orrin {
template <class T>
class Fields;
}

class AutoBackground final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(AutoBackground, Orrin::ScriptComponent)
public:
    static void Describe(Orrin::Fields<AutoBackground>& fields);

    float imageW = 1624;
    float imageH = 750;
    float baseW = 1334;
    float baseH = 750;

protected:
    void Awake() override;
};
