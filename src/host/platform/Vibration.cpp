/*
 * Counts each vibration request and plays a short rumble on the haptic devices, which SDL opens at
 * the first request and which stay open in the shared state.
 */
#include "host/platform/Vibration.h"

#include "base/Services.h"

#include <SDL.h>

#include <vector>

namespace Orrin {

namespace {

/// Rumble devices stay open while the host runs: closing one stops its buzz.
struct VibrationState {
    int requests = 0;
    bool opened = false;
    std::vector<SDL_Haptic*> devices;

    ~VibrationState() {
        for (SDL_Haptic* device : devices) {
            SDL_HapticClose(device);
        }
    }
    void Open() {
        // Set before anything can fail, so a machine without haptics is probed once and not at
        // every request. Devices attached later are not picked up.
        opened = true;
        if (SDL_WasInit(SDL_INIT_HAPTIC) == 0 && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
            return;
        }
        for (int i = 0; i < SDL_NumHaptics(); ++i) {
            if (SDL_Haptic* device = SDL_HapticOpen(i)) {
                // A haptic device may lack simple rumble; such a device is closed at once and not
                // kept.
                if (SDL_HapticRumbleInit(device) == 0) {
                    devices.push_back(device);
                } else {
                    SDL_HapticClose(device);
                }
            }
        }
    }
};

// SDL takes rumble strength from 0 to 1.
constexpr float kStrength = 0.6f;
constexpr Uint32 kMilliseconds = 200;

}  // namespace

void Vibration::Vibrate() {
    auto& state = Services::Get<VibrationState>();
    ++state.requests;
    if (!state.opened) {
        state.Open();
    }
    for (SDL_Haptic* device : state.devices) {
        SDL_HapticRumblePlay(device, kStrength, kMilliseconds);
    }
}

int Vibration::requests() {
    return Services::Get<VibrationState>().requests;
}

}  // namespace Orrin
