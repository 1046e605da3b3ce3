#pragma once
// The interactive audio engine: banks of events and media, events posted on scene objects,
// switches, states and game parameters that choose and shape what plays, streamed music, one
// listener, and the memory pool that bounds what banks may be loaded.
//
// Main thread only. The engine lives in the running host; `Init` opens the mixer, `Term` stops
// everything and unloads every bank, and `Init` after `Term` starts afresh. Nothing here throws
// for a file, a name or a state it is given: failures are result codes, 0 ids and log lines.
//
// Banks are searched by name in the added base paths, in the order they were added, then in the
// settings' base path, after the file locator when one is set; "Combat" and "Combat.bnk" name
// the same bank. A bank already loaded
// answers `BankAlreadyLoaded` without touching the disk, and a bank that failed to load is not
// looked for again until `ResetBankBookkeeping`.
//
// A scene object is addressed by `ObjectId`. Registered objects keep switches and game
// parameters. Any object can be posted on: the sound follows its transform while it lives and
// stays where it was last when it is gone or unregistered; unregistering stops nothing.
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioResult.h"
#include "host/audio/AudioSettings.h"
#include "host/audio/ListenerPose.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

class SceneObject;
struct VoiceState;

using AudioObjectId = std::uint64_t;
using PlayingId = std::uint32_t;

class AudioEngine final : public AudioMixer::Client {
public:
    AudioEngine();
    ~AudioEngine() override;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    /// The running host's engine.
    static AudioEngine& Current();
    /// The engine if the running host has made one.
    static AudioEngine* Find();

    // Start-up and shutdown.
    /// Starts the engine, or takes the new settings while it runs. `Fail` when no mixing is
    /// possible at all (the mixer logged why).
    AudioResult Init(const AudioSettings& settings);
    void Term();
    bool initialized() const { return m_initialized; }
    const AudioSettings& settings() const { return m_settings; }

    // Banks.
    /// `InvalidParameter` for an empty path, else `Success`; a folder that does not exist yet
    /// is kept, since downloads may create it. A folder already listed keeps its place.
    AudioResult AddBasePath(std::string path);
    const std::vector<std::string>& basePaths() const;
    /// Given the file name of a bank or a streamed sound ("Combat.bnk", "Theme.wem"), the path
    /// of the file to open, or empty to search the base paths as usual. Lets a game whose
    /// downloads lie under other names than the packaged files find them. Kept until `Term`.
    using FileLocator = std::function<std::string(std::string_view fileName)>;
    void SetFileLocator(FileLocator locator);
    /// The settings' base path, where the packaged banks are.
    const std::string& platformBasePath() const { return m_settings.basePath; }
    /// Loads into the default pool (pool id -1; other pools do not exist). `bankId` is the
    /// bank's id, also when it was already loaded.
    AudioResult LoadBank(std::string_view name, std::uint32_t& bankId, std::int32_t poolId = -1);
    /// Stops the bank's sounds and frees its media.
    AudioResult UnloadBank(std::string_view name);
    void UnloadAllBanks();
    /// Forgets the banks that failed to load, so the next load looks for their files again.
    void ResetBankBookkeeping();
    bool IsBankLoaded(std::string_view name) const;
    /// Bytes of the default pool in use.
    std::size_t poolUsed() const;

    // Objects.
    static AudioObjectId ObjectId(const SceneObject& object);
    AudioResult RegisterObject(SceneObject& object);
    AudioResult UnregisterObject(SceneObject& object);
    bool IsRegistered(const SceneObject& object) const;
    /// Places a registered object at once; its transform places it again on the next frame.
    AudioResult SetObjectPosition(SceneObject& object, Vector3 position, Vector3 front,
                                  Vector3 top);

    // Events.
    /// Runs the event's actions on the object (null: heard flat, where the listener is). The
    /// playing id, or 0 when the engine is not running or no loaded bank has the event.
    PlayingId PostEvent(std::string_view event, SceneObject* object,
                        std::uint32_t callbackFlags = 0);
    void StopPlayingId(PlayingId playing);
    void StopAll();
    bool IsPlaying(PlayingId playing) const;
    std::size_t voiceCount() const;

    // Switches, states, game parameters. They choose among sounds when a sound starts;
    // parameters also shape playing sounds on every frame.
    AudioResult SetSwitch(std::string_view group, std::string_view value, SceneObject& object);
    AudioResult SetState(std::string_view group, std::string_view value);
    /// Globally with no object, else on that registered object.
    AudioResult SetParameter(std::string_view name, float value, SceneObject* object = nullptr);

    // The listener.
    /// The scene object whose transform the engine hears from; null: a fixed pose.
    void SetListener(SceneObject* object);
    /// Hears from this pose until a listener object is set again.
    void SetListenerPose(Vector3 position, Vector3 front, Vector3 top);
    const ListenerPose& listenerPose() const;

    /// Adds the frame's mixing to the running host, once (the mixer's `Install`).
    static void Install();

private:
    struct State;
    void BeforeMix() override;
    void BeforePiece() override;
    /// Places the voice and applies its game parameters.
    void Shape(VoiceState& voice);

    std::unique_ptr<State> m_state;
    AudioSettings m_settings;
    bool m_initialized = false;
};

}  // namespace Orrin
