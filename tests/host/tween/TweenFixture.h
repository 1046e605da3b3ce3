#pragma once
// A host registry per test, and a small object that tweens can target.
#include "base/Handle.h"
#include "base/Services.h"
#include "base/Value.h"
#include "host/tween/Tween.h"
#include "host/tween/Tweens.h"

#include <gtest/gtest.h>

namespace TweenTesting {

/// Something with a position that can be destroyed under its tweens.
struct Mover : Orrin::Mortal {
    Orrin::Vector3 position;
    float value = 0.0f;
    int writes = 0;
    void Destroy() { MarkDestroyed(); }
    Orrin::Value AsTarget() const { return Orrin::Value(Orrin::Ref<Orrin::Mortal>(this)); }
};

class TweenTest : public ::testing::Test {
protected:
    Orrin::Services services;
    Orrin::Services::Scope scope{services};

    /// A float tween of `mover.value` that targets the mover.
    static Orrin::TweenHandle Float(Mover& mover, float end, float duration) {
        Mover* m = &mover;
        return Orrin::Tweens::To<float>([m] { return m->value; },
                                        [m](float v) {
                                            m->value = v;
                                            ++m->writes;
                                        },
                                        end, duration)
            .SetTarget(mover.AsTarget());
    }
    /// A float tween of a plain variable, without a target.
    static Orrin::TweenHandle Float(float& value, float end, float duration) {
        float* p = &value;
        return Orrin::Tweens::To<float>([p] { return *p; }, [p](float v) { *p = v; }, end,
                                        duration);
    }
    static void Frame(float seconds) {
        Orrin::Tweens::Update(Orrin::UpdateType::Normal, seconds, seconds);
    }
};

}  // namespace TweenTesting
