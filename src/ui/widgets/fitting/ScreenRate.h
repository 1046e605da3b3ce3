#pragma once
// Gives the aspect-ratio fitter on its object the screen's shape (width over height) when it
// wakes.
#include "host/object/ScriptComponent.h"

class ScreenRate final : public Orrin::ScriptComponent {
    ORRIN_OBJECT(ScreenRate, Orrin::ScriptComponent)

protected:
    void Awake() override;
};
