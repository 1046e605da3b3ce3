/*
 * Holds the running flag in a service, where it starts as false and keeps the last value set.
 */
#include "core/framework/GameRunning.h"

#include "base/Services.h"

namespace Dorva {

namespace {
struct RunningState {
    bool running = false;
};
}  // namespace

bool GameRunning::value() {
    return Orrin::Services::Get<RunningState>().running;
}

void GameRunning::Set(bool running) {
    Orrin::Services::Get<RunningState>().running = running;
}

}  // namespace Dorva
