#pragma once
// A host whose frames advance the platform clocks by hand, with a log of what ran.
#include "core/scheduling/Scheduler.h"
#include "host/platform/Time.h"
#include "support/HostFixture.h"

#include <string>

namespace Dorva::Testing {

class SchedulerFixture : public Orrin::Testing::HostFixture {
protected:
    SchedulerFixture() {
        // Stalls in these tests are felt in full on scaled time too.
        Orrin::Time::setMaximumDeltaTime(1e9f);
    }

    /// One frame lasting `seconds` on both clocks (scaled time also by the time scale).
    void Step(double seconds = 1.0 / 30.0) {
        Orrin::Time::SetStepped(seconds);
        Orrin::Time::BeginFrame();
        Frames(1, seconds);
    }
    void Steps(int count, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < count; ++i) {
            Step(seconds);
        }
    }

    /// A callback that appends `name` to the log.
    Orrin::Action Note(std::string name) {
        return [this, name] { ran += name; };
    }

    std::string ran;
};

}  // namespace Dorva::Testing
