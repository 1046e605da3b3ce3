/*
 * Runs the sound engine's lifetime and keeps what the game sets: objects, switches, states,
 * parameters and the listener. Init opens the mixer and attaches the engine to it, and Term undoes
 * this. Outside that span the setters that return a result answer NotInitialized. All of it sits
 * in one State block, where objects are keyed by ObjectId.
 */
#include "host/audio/AudioEngine.h"

#include "base/Services.h"
#include "host/audio/AudioEngineState.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Log.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace Orrin {

AudioEngine::AudioEngine() : m_state(std::make_unique<State>()) {
    // Made first, so that the mixer outlives the engine at shutdown.
    AudioMixer::Current();
}

AudioEngine::~AudioEngine() {
    // Term returns at once when the engine is not initialized, so an earlier explicit call does no
    // harm.
    Term();
}

AudioEngine& AudioEngine::Current() {
    return Services::Get<AudioEngine>();
}

AudioEngine* AudioEngine::Find() {
    return Services::Find<AudioEngine>();
}

void AudioEngine::Install() {
    Current();
    AudioMixer::Install();
}

AudioResult AudioEngine::Init(const AudioSettings& settings) {
    // Kept even when the mixer then fails to open. That failure also leaves m_initialized as it
    // was.
    m_settings = settings;
    AudioMixer& mixer = AudioMixer::Current();
    if (!mixer.Open()) {
        return AudioResult::Fail;
    }
    if (m_initialized && m_state->generation != mixer.generation()) {
        // The mixer reopened under the engine: what it held is gone, so banks load afresh.
        StopAll();
        UnloadAllBanks();
    }
    // Noted only after the comparison above; any earlier and a reopened mixer would go unnoticed.
    m_state->generation = mixer.generation();
    // Init may be called again while running; the flag keeps the engine from attaching twice.
    if (!m_state->attached) {
        mixer.Attach(*this);
        m_state->attached = true;
    }
    // Seeded only when starting up, so a repeated Init does not restart the random sequence. A
    // seed of 0 becomes 1.
    if (!m_initialized) {
        m_state->random = settings.seed == 0 ? 1 : settings.seed;
    }
    m_initialized = true;
    return AudioResult::Success;
}

void AudioEngine::Term() {
    if (!m_initialized) {
        return;
    }
    // Voices are stopped and dropped before the banks are unloaded, so the list holds none by
    // then.
    StopAll();
    m_state->voices.clear();
    UnloadAllBanks();
    m_state->failed.clear();
    m_state->basePaths.clear();
    m_state->locator = nullptr;
    // Registrations, states and parameters do not survive Term; the game has to set them again
    // after the next Init.
    m_state->objects.clear();
    m_state->states.clear();
    m_state->parameters.clear();
    m_state->toldMissingEvent.clear();
    m_state->listener = nullptr;
    m_state->listenerPose = ListenerPose();
    if (m_state->attached) {
        // Looks for a mixer that already exists, as shutdown has no use for a new one.
        if (AudioMixer* mixer = AudioMixer::Find()) {
            mixer->Detach(*this);
        }
        m_state->attached = false;
    }
    m_initialized = false;
}

AudioResult AudioEngine::AddBasePath(std::string path) {
    if (!m_initialized) {
        return AudioResult::NotInitialized;
    }
    if (path.empty()) {
        return AudioResult::InvalidParameter;
    }
    // A restart adds its folders again; the search order stays that of the first addition.
    if (std::find(m_state->basePaths.begin(), m_state->basePaths.end(), path) ==
        m_state->basePaths.end()) {
        m_state->basePaths.push_back(std::move(path));
    }
    return AudioResult::Success;
}

const std::vector<std::string>& AudioEngine::basePaths() const {
    return m_state->basePaths;
}

void AudioEngine::SetFileLocator(FileLocator locator) {
    // Works before Init as well, but Term clears the locator, so it must be set again after a
    // restart.
    m_state->locator = std::move(locator);
}

AudioObjectId AudioEngine::ObjectId(const SceneObject& object) {
    // Never 0, which callers read as failure.
    return (std::uint64_t{1} << 32) | static_cast<std::uint32_t>(object.instanceId());
}

AudioResult AudioEngine::RegisterObject(SceneObject& object) {
    if (!m_initialized) {
        return AudioResult::NotInitialized;
    }
    // Registering an object again refreshes its pose and keeps the switches and parameters it
    // already has.
    GameObjectState& state = m_state->objects[ObjectId(object)];
    state.object = Ref<SceneObject>(&object);
    state.position = object.transform().position();
    state.front = object.transform().forward();
    state.top = object.transform().up();
    return AudioResult::Success;
}

AudioResult AudioEngine::UnregisterObject(SceneObject& object) {
    if (!m_initialized) {
        return AudioResult::NotInitialized;
    }
    // The object's switches and parameters go with its entry. Voices are not touched here.
    return m_state->objects.erase(ObjectId(object)) ? AudioResult::Success
                                                    : AudioResult::InvalidParameter;
}

bool AudioEngine::IsRegistered(const SceneObject& object) const {
    return m_state->objects.contains(ObjectId(object));
}

AudioResult AudioEngine::SetObjectPosition(SceneObject& object, Vector3 position, Vector3 front,
                                           Vector3 top) {
    if (!m_initialized) {
        return AudioResult::NotInitialized;
    }
    auto it = m_state->objects.find(ObjectId(object));
    if (it == m_state->objects.end()) {
        return AudioResult::InvalidParameter;
    }
    it->second.position = position;
    it->second.front = front;
    it->second.top = top;
    // Voices carry their own copy of the position, so those of this object must be moved too. They
    // get no front or top here.
    for (auto& voice : m_state->voices) {
        if (voice->object == it->first) {
            voice->position = position;
        }
    }
    return AudioResult::Success;
}

AudioResult AudioEngine::SetSwitch(std::string_view group, std::string_view value,
                                   SceneObject& object) {
    if (!m_initialized) {
        return AudioResult::NotInitialized;
    }
    auto it = m_state->objects.find(ObjectId(object));
    if (it == m_state->objects.end()) {
        return AudioResult::InvalidParameter;
    }
    // A group holds one value per object, so a new value replaces the last.
    it->second.switches.insert_or_assign(std::string(group), std::string(value));
    return AudioResult::Success;
}

AudioResult AudioEngine::SetState(std::string_view group, std::string_view value) {
    if (!m_initialized) {
        return AudioResult::NotInitialized;
    }
    // States apply to the whole engine, unlike switches, which belong to one object.
    m_state->states.insert_or_assign(std::string(group), std::string(value));
    return AudioResult::Success;
}

AudioResult AudioEngine::SetParameter(std::string_view name, float value, SceneObject* object) {
    if (!m_initialized) {
        return AudioResult::NotInitialized;
    }
    // NaN and infinities are turned away before the value reaches either parameter table.
    if (!std::isfinite(value)) {
        return AudioResult::InvalidParameter;
    }
    // Without an object the value is engine-wide. It is kept apart from the objects' own values,
    // so setting one never overwrites the other.
    if (!object) {
        m_state->parameters.insert_or_assign(std::string(name), value);
        return AudioResult::Success;
    }
    auto it = m_state->objects.find(ObjectId(*object));
    if (it == m_state->objects.end()) {
        return AudioResult::InvalidParameter;
    }
    it->second.parameters.insert_or_assign(std::string(name), value);
    return AudioResult::Success;
}

void AudioEngine::SetListener(SceneObject* object) {
    m_state->listener = Ref<SceneObject>(object);
}

void AudioEngine::SetListenerPose(Vector3 position, Vector3 front, Vector3 top) {
    // A fixed pose and a listener object exclude each other: setting the pose lets go of the
    // object.
    m_state->listener = nullptr;
    m_state->listenerPose = ListenerPose::Make(position, front, top);
}

const ListenerPose& AudioEngine::listenerPose() const {
    return m_state->listenerPose;
}

}  // namespace Orrin
