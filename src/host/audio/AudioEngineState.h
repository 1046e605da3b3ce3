#pragma once
// The inside of the interactive audio engine, shared by its source files only.
#include "base/Handle.h"
#include "host/audio/AudioDecoder.h"
#include "host/audio/AudioEngine.h"
#include "host/audio/AudioVoice.h"
#include "host/audio/SoundBankData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Orrin {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};
template <class V>
using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

struct LoadedMedia {
    unsigned buffer = 0;  // 0: silent (streamed, or the sound file was bad)
    std::uint32_t generation = 0;
    std::size_t bytes = 0;
};

struct LoadedBank {
    SoundBankData data;
    std::string folder;  // where streamed media are
    std::uint32_t id = 0;
    std::vector<LoadedMedia> media;
    std::size_t charge = 0;   // bytes of the default pool
    std::uint64_t order = 0;  // banks loaded earlier own the events they share with later ones
};

struct GameObjectState {
    Ref<SceneObject> object;
    Vector3 position = Vector3::Zero();
    Vector3 front = Vector3::Forward();
    Vector3 top = Vector3::Up();
    TextMap<std::string> switches;
    TextMap<float> parameters;
};

struct StreamState {
    std::unique_ptr<AudioFileStream> file;
    std::vector<unsigned> buffers;  // all of this stream's buffers
    bool loop = false;
    bool ended = false;  // the file has been read to its end
    std::size_t charge = 0;
    std::vector<std::int16_t> piece;

    StreamState() = default;
    StreamState(const StreamState&) = delete;
    StreamState& operator=(const StreamState&) = delete;
    /// Frees the buffers; the voice that played them has let go of them first.
    ~StreamState();
};

struct VoiceState {
    PlayingId playing = 0;
    std::string event;
    AudioObjectId object = 0;
    Ref<SceneObject> follow;
    Vector3 position = Vector3::Zero();
    bool placed = false;  // posted on an object (else heard flat at the listener)
    const SoundAction* action = nullptr;
    std::shared_ptr<LoadedBank> bank;
    // Declared before the voice, so that the voice lets go of the stream's buffers first.
    std::unique_ptr<StreamState> stream;
    AudioVoice voice;
    float gain = 1;
    float pitch = 1;
};

struct AudioEngine::State {
    std::vector<std::string> basePaths;
    FileLocator locator;
    TextMap<std::shared_ptr<LoadedBank>> banks;
    TextMap<AudioResult> failed;  // bank name -> why it did not load
    struct EventRef {
        std::shared_ptr<LoadedBank> bank;
        const SoundEventData* event = nullptr;
    };
    TextMap<EventRef> events;
    std::uint64_t banksLoaded = 0;
    TextMap<bool> toldMissingEvent;
    std::size_t poolUsed = 0;

    std::unordered_map<AudioObjectId, GameObjectState> objects;
    TextMap<std::string> states;
    TextMap<float> parameters;

    std::vector<std::unique_ptr<VoiceState>> voices;
    PlayingId nextPlaying = 0;
    std::uint32_t random = 1;

    Ref<SceneObject> listener;
    ListenerPose listenerPose;
    bool attached = false;
    std::uint32_t generation = 0;  // the mixer's, when the engine last started
};

}  // namespace Orrin
