/*
 * Hands scene objects to the audio engine as they come to life and withdraws them as they go.
 * Setting the listener may use the engine through Current, while the other steps use Find and do
 * nothing when there is no engine.
 */
#include "host/audio/AudioEngineListener.h"

#include "host/audio/AudioEngine.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(AudioEngineListener, "Orrin.AudioEngineListener")
ORRIN_DEFINE_TYPE(AudioEngineObject, "Orrin.AudioEngineObject")

void AudioEngineListener::Describe(Fields<AudioEngineListener>& fields) {
    fields.Add("isDefaultListener", &AudioEngineListener::isDefaultListener);
}

void AudioEngineListener::OnEnable() {
    if (isDefaultListener) {
        AudioEngine::Current().SetListener(&sceneObject());
    }
}

// Leaves the engine hearing from where the listener last stood, as a fixed pose.
void AudioEngineListener::OnDisable() {
    AudioEngine* engine = AudioEngine::Find();
    if (engine && isDefaultListener) {
        engine->SetListenerPose(transform().position(), transform().forward(), transform().up());
    }
}

void AudioEngineObject::Describe(Fields<AudioEngineObject>& fields) {
    fields.Add("isEnvironmentAware", &AudioEngineObject::isEnvironmentAware);
}

void AudioEngineObject::Awake() {
    // Registration is tried only here, so the engine must be initialized before the object wakes
    // for its switches and parameters to be kept.
    if (AudioEngine* engine = AudioEngine::Find(); engine && engine->initialized()) {
        engine->RegisterObject(sceneObject());
    }
}

void AudioEngineObject::OnDestroy() {
    if (AudioEngine* engine = AudioEngine::Find(); engine && engine->initialized()) {
        engine->UnregisterObject(sceneObject());
    }
}

}  // namespace Orrin
