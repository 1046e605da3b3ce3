#pragma once
// The hidden component that runs the scheduler's work once a frame.
#include "host/object/Component.h"

namespace Dorva {

class SchedulerBehaviour final : public Orrin::Component {
    ORRIN_OBJECT(SchedulerBehaviour, Orrin::Component)
public:
    SchedulerBehaviour();
    void Update() override;
};

}  // namespace Dorva
