/*
 * Starts the audio engine with a component's settings and stops it from another component's
 * teardown. Quitting and destruction both lead to Term, so Term must tolerate a second call.
 */
#include "host/audio/AudioEngineStartup.h"

#include "host/audio/AudioEngine.h"
#include "host/object/Fields.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(AudioEngineStartup, "Orrin.AudioEngineStartup")
ORRIN_DEFINE_TYPE(AudioEngineTerminator, "Orrin.AudioEngineTerminator")

void AudioEngineStartup::Describe(Fields<AudioEngineStartup>& fields) {}

AudioResult AudioEngineStartup::StartEngine() {
    AudioEngine::Install();
    return AudioEngine::Current().Init(settings);
}

void AudioEngineTerminator::OnDestroy() {
    if (AudioEngine* engine = AudioEngine::Find()) {
        engine->Term();
    }
}

void AudioEngineTerminator::OnApplicationQuit() {
    OnDestroy();
}

}  // namespace Orrin
