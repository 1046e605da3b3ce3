#pragma once
// The game's sound manager over the interactive engine. It starts the engine once with fixed
// memory settings and bank folders, maps event names to banks from the bank index, loads an
// event's bank when the event is posted, frees memory by unloading the banks that are not on a
// white list when the engine runs out, and keeps the scene objects registered as sound sources
// under numeric ids for scripts and components.
//
// All state belongs to the running host. Until `Startup` (and after `Shutdown`) every operation
// that reaches the engine returns 0 or does nothing. Nothing here throws for a name, an id or a
// missing object; failures are 0 ids and log lines. Main thread only.
//
// Banks and streamed sounds are the asset catalogue's files first, so that an update's banks
// are found with the index it delivered; a file the catalogue does not list is looked for in
// the base paths.
#include "presentation/audio/SoundBanksInfoAsset.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {
class SceneObject;
class Transform;
}  // namespace Orrin

namespace Dorva {

class SoundMgr {
public:
    static constexpr std::uint32_t PLAY_ID_NONE = 0;
    /// The platform folder of the banks.
    static constexpr const char* PlatformName = "Android";
    /// The banks' folder inside an assets root: "Audio/GeneratedSoundBanks/Android".
    static const std::string& AudioPathPrefix();
    /// Where the bank index is in the asset catalogue.
    static constexpr const char* IndexPath = "Audio/SoundBanksInfo.asset";

    /// Finds the bank index by its catalogue path; null when there is none. The default reads
    /// the catalogue's file of that path (the packaged index, or the one an update delivered)
    /// and logs an index it cannot read.
    using IndexSource =
        std::function<std::shared_ptr<const SoundBanksInfoAsset>(const std::string&)>;
    static void SetIndexSource(IndexSource source);

    // Start-up and shutdown.
    static void Startup(std::int32_t maxPlayCount, std::int32_t memMaxPools,
                        std::int32_t defaultPoolSize, std::int32_t enginePoolSize);
    static void Startup();
    /// Unloads the engine's banks but keeps the objects, the ids and the white list.
    static void Shutdown();
    static bool isInit();
    /// Hooks of the start-up component; they do nothing.
    static void Update() {}
    static void SetPauseStatus(bool pauseStatus) {}

    // Banks.
    /// Rebuilds the event-to-bank map from the index (the flag is kept for callers).
    static void InitBanks(bool reload);
    /// As `InitBanks`, then unloads every bank and loads "Init.bnk" again.
    static void InitBanksBeforeHotUpdate(bool reload);
    /// The banks that memory recovery keeps; empty names are dropped.
    static void SetExtraLuaFiles(std::vector<std::string> banks);
    /// Unloads the banks off the white list; with `includeBgm`, or without both lists, every
    /// bank, then loads "Init.bnk" again.
    static void UnloadUnusedAssets(bool includeBgm);
    /// The bank of an event, or null.
    static const std::string* BankOf(std::string_view event);
    /// The banks this manager loaded, in order.
    static const std::vector<std::string>& loadedBanks();

    // Objects. Ids are the engine's ids of the scene objects.
    /// 0 before start-up, for no object, or for one already registered.
    static std::uint64_t RegisterObject(Orrin::SceneObject* object);
    static void UnregisterObject(std::uint64_t id);
    static void SetObjectPosition(std::uint64_t id, Orrin::Transform* source);

    // Events. A playing id, or 0 when nothing was posted.
    static std::uint32_t Play2D(std::string_view event);
    /// On the source's scene object; with no source the sound is heard flat.
    static std::uint32_t Play3D(std::string_view event, Orrin::Transform* source,
                                std::int32_t bForcePlay);
    static std::uint32_t PlayObject(std::uint64_t id, std::string_view event,
                                    std::int32_t bForcePlay);
    static void Stop(std::uint64_t playingId);

    // Switches, states and game parameters.
    static void SetState(std::string_view group, std::string_view state);
    static void SetRTPCValue(std::string_view name, float value);
    static void SetObjectRTPCValue(std::uint64_t id, std::string_view name, float value);
    static void SetSwitch(std::uint64_t id, std::string_view group, std::string_view state);

    /// Hears from the target, facing from the camera towards it.
    static void UpdateDefaultListener(Orrin::Transform* camera, Orrin::Transform* target);

    // What scripts read and write.
    static Orrin::SceneObject* m_SoundGlobalObj();
    static void setSoundGlobalObj(Orrin::SceneObject* object);
    static std::uint32_t m_MaxNumPool();
    static void setMaxNumPool(std::uint32_t pools);
    static Orrin::SceneObject* listenerObject();
    static Orrin::SceneObject* object2D();

private:
    static void InitGlobal();
    static void InitListener();
    static bool LoadBank(const std::string& bankName, bool permanent);
    static void UnloadBank(const std::string& bankName);
    static void ReloadInitBank();
    static void Log(const std::string& text);
};

}  // namespace Dorva
