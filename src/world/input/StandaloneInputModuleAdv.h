#pragma once
// The game's input module: the stock one, plus three things the touch gestures need. It keeps
// the records of the touches it ran this frame (in the platform's order, a finger lifted this
// frame included) until the next frame's touch pass; it marks a record used whenever a UI
// handler took its press, release, click, drag or exit, so that gestures can leave those
// touches alone; and it publishes the gestures' thresholds.
#include "host/ui/StandaloneInputModule.h"

#include <memory>
#include <vector>

namespace Dorva {

class StandaloneInputModuleAdv : public Orrin::StandaloneInputModule {
    ORRIN_OBJECT(StandaloneInputModuleAdv, Orrin::StandaloneInputModule)
public:
    StandaloneInputModuleAdv() = default;

    /// Milliseconds a press waits before a second finger makes a pinch.
    static constexpr float touchThresholdTime = 100;
    /// Screen pixels a finger moves before a drag gesture starts.
    static constexpr float touchThresholdDist = 5;

    /// This frame's touch records. Readers may remove entries; the records stay alive until
    /// the next touch pass.
    std::vector<Orrin::PointerEventData*> touchDataCache;

protected:
    bool ProcessTouchEvents() override;
    void ProcessPress(Orrin::PointerEventData& data, bool pressed, bool released) override;
    void ProcessDrag(Orrin::PointerEventData& data) override;

private:
    /// Records of fingers lifted this frame, which the stock table has let go of.
    std::vector<std::unique_ptr<Orrin::PointerEventData>> m_lifted;
};

}  // namespace Dorva
