/*
 * Keeps one shared state and turns requests from game code into calls on the audio engine. Startup
 * has to run first, since most operations test isInit, and InitBanks after it, since an event can
 * be posted only when the map names its bank. A post goes through Play3D: BankOf finds the bank,
 * LoadBank loads it, then the engine gets the event. When the engine runs out of memory, LoadBank
 * calls UnloadUnusedAssets and tries once more. Scene objects are held by references that may have
 * become empty, so they are tested before use.
 */
#include "presentation/audio/SoundMgr.h"

#include "base/Error.h"
#include "base/Services.h"
#include "core/assets/Assets.h"
#include "core/assets/StoredFiles.h"
#include "core/framework/DorvaHelper.h"
#include "host/audio/AudioEngine.h"
#include "host/audio/AudioEngineListener.h"
#include "host/audio/AudioEngineStartup.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/physics/Rigidbody.h"
#include "host/platform/Application.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>

namespace Dorva {

namespace {

constexpr const char* kInitBank = "Init.bnk";
constexpr const char* kRule = "==============================================";

struct SoundMgrState {
    // Filled by InitBanks and emptied by Shutdown, so after a restart no event has a bank until
    // InitBanks runs again.
    EventBankMap bankInfo;
    // Entries survive Shutdown and may refer to an object that is gone; finding an id is therefore
    // not enough to use it.
    std::map<std::uint64_t, Orrin::Ref<Orrin::SceneObject>> soundObjects;
    // Unset until SetExtraLuaFiles is called. Unset and empty differ: without a list memory
    // recovery drops every bank, with an empty one it unloads the loaded banks by name.
    std::optional<std::vector<std::string>> whiteBankList;
    // Names in the order they were first loaded. Any change here has to be made to
    // `loadedBankNames` too, because LoadBank appends a name only when that set did not hold it.
    std::optional<std::vector<std::string>> loadedBankList;
    // The names of `loadedBankList`, so that a post checks its bank without walking the list.
    std::unordered_set<std::string, TextHash, std::equal_to<>> loadedBankNames;
    Orrin::Ref<Orrin::SceneObject> globalObject;
    Orrin::Ref<Orrin::SceneObject> listenerObject;
    Orrin::Ref<Orrin::SceneObject> object2D;
    bool isInit = false;
    std::int32_t maxPlayCount = 20;
    std::uint32_t maxNumPool = 20;
    // This and `enginePoolSize` reach the engine only through InitGlobal, so a change takes effect
    // at the next real start.
    std::int32_t defaultPoolSize = 2048;
    std::int32_t enginePoolSize = 2048;
    SoundMgr::IndexSource indexSource;
};

SoundMgrState& State() {
    return Orrin::Services::Get<SoundMgrState>();
}

Orrin::AudioEngine& Engine() {
    return Orrin::AudioEngine::Current();
}

bool Listed(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The index as the catalogue stores it: the packaged copy, or the one a download replaced.
std::shared_ptr<const SoundBanksInfoAsset> ReadCataloguedIndex(const std::string& path) {
    try {
        std::optional<Bytes> bytes = Assets::LoadBytes(path);
        if (!bytes) {
            return nullptr;
        }
        // Only a view of the bytes; `bytes` has to stay alive until FromJson has copied the names
        // out.
        std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        return std::make_shared<SoundBanksInfoAsset>(SoundBanksInfoAsset::FromJson(text, path));
    } catch (const Orrin::Error& error) {
        // A malformed index ends here as a log line and a null result, which InitBanks takes as a
        // reason to keep its present map.
        Orrin::Log::Error(error.what());
        return nullptr;
    }
}

std::shared_ptr<const SoundBanksInfoAsset> LoadIndex() {
    const SoundMgr::IndexSource& source = State().indexSource;
    // An empty source function selects the catalogue, so passing one to SetIndexSource restores
    // the default.
    return source ? source(SoundMgr::IndexPath) : ReadCataloguedIndex(SoundMgr::IndexPath);
}

// The catalogue's copy of a bank or streamed sound: an update delivers its files under
// versioned names ("UI,13.bnk"), which the base paths would never find, and its index names
// what those files hold.
std::string CataloguedSoundFile(std::string_view fileName) {
    // Catalogue keys carry the bank folder: UI.bnk is looked up as
    // Audio/GeneratedSoundBanks/Android/UI.bnk.
    std::string name = SoundMgr::AudioPathPrefix() + "/" + std::string(fileName);
    const StoredFile* entry = Assets::storedFiles().Find(name);
    // An empty path means the catalogue has no such file, which leaves the search to the base
    // paths.
    return entry ? StoredFiles::PathOf(name, *entry).string() : std::string();
}

Orrin::SceneObject& KeptObject(const char* name) {
    auto* object = new Orrin::SceneObject(name);
    // The shared state refers to these objects from one scene to the next, so a scene load must
    // not destroy them.
    Orrin::Object::DontDestroyOnLoad(object);
    return *object;
}

}  // namespace

const std::string& SoundMgr::AudioPathPrefix() {
    static const std::string prefix = fmt::format("Audio/GeneratedSoundBanks/{0}", PlatformName);
    return prefix;
}

void SoundMgr::SetIndexSource(IndexSource source) {
    State().indexSource = std::move(source);
}

// ---- Start-up and shutdown -------------------------------------------------------------------

void SoundMgr::Startup(std::int32_t maxPlayCount, std::int32_t memMaxPools,
                       std::int32_t defaultPoolSize, std::int32_t enginePoolSize) {
    // The values are stored even when the manager already runs, but the call below then returns
    // early and the engine keeps its present settings.
    SoundMgrState& state = State();
    state.maxPlayCount = maxPlayCount;
    state.maxNumPool = static_cast<std::uint32_t>(memMaxPools);
    state.defaultPoolSize = defaultPoolSize;
    state.enginePoolSize = enginePoolSize;
    Startup();
}

void SoundMgr::Startup() {
    SoundMgrState& state = State();
    if (state.isInit) {
        return;
    }
    // Starts the engine, so it has to come before the locator, the base paths and the first bank,
    // which are all calls on that engine.
    InitGlobal();
    // Set before the first LoadBank below, so that a catalogued Init.bnk can be found as well.
    Engine().SetFileLocator(CataloguedSoundFile);
    std::string streaming = Orrin::Application::streamingAssetsPath();
    Orrin::Log::Info(kRule);
    Orrin::Log::Info(streaming);
    struct BasePath {
        const char* label;
        std::string path;
    };
    const BasePath paths[] = {
        {"Startup:", DorvaHelper::assetsPath() + "/" + AudioPathPrefix()},
        {"Startup ZUV Add1 Path:", Engine().platformBasePath()},
        {"Startup ZUV Add2 Path:", streaming + "/" + AudioPathPrefix()},
    };
    for (const BasePath& base : paths) {
        Orrin::AudioResult result = Engine().AddBasePath(base.path);
        // Each result is only logged; a folder that cannot be added does not stop the start.
        Orrin::Log::Info(fmt::format("{}{}  {}", base.label, base.path, Orrin::ToCode(result)));
    }
    std::uint32_t bankId = 0;
    Orrin::AudioResult loaded = Engine().LoadBank(kInitBank, bankId);
    Orrin::Log::Info(fmt::format("Startup ZUV Add3 Load Bnk:{}", Orrin::ToCode(loaded)));
    Orrin::Log::Info(kRule);
    state.isInit = true;
    InitListener();
}

void SoundMgr::InitGlobal() {
    SoundMgrState& state = State();
    // The object outlives Shutdown, so a second start reuses it, as it does one given to
    // setSoundGlobalObj.
    if (!state.globalObject) {
        Orrin::SceneObject& host = KeptObject("SoundGlobalZUV");
        host.AddComponent<Orrin::AudioEngineTerminator>();
        host.AddComponent<Orrin::AudioEngineStartup>();
        state.globalObject = &host;
    }
    Orrin::SceneObject& host = *state.globalObject;
    auto* startup = host.GetComponent<Orrin::AudioEngineStartup>();
    if (startup == nullptr) {
        // A script may have handed over an object of its own.
        startup = &host.AddComponent<Orrin::AudioEngineStartup>();
    }
    // All settings are written before StartEngine is called, and again at each start, so sizes
    // passed to a later Startup replace the earlier ones.
    startup->settings.logging = false;
    startup->settings.defaultPoolSize = state.defaultPoolSize;
    startup->settings.lowerEnginePoolSize = state.enginePoolSize;
    startup->settings.streamingPoolSize = 4096;
    startup->settings.basePath = Orrin::Application::streamingAssetsPath() +
                                 "/StaticAssets/Audio/GeneratedSoundBanks/" + PlatformName;
    startup->StartEngine();
    Orrin::Log::Info(fmt::format("\n实际的bank路径{0}", Engine().platformBasePath()));
}

void SoundMgr::InitListener() {
    SoundMgrState& state = State();
    // Shutdown leaves the listener in place; without this test each restart would add another
    // default listener.
    if (state.listenerObject) {
        return;
    }
    Orrin::SceneObject& listener = KeptObject("SoundListener");
    // Kinematic, so that physics does not move the body: its place comes from
    // UpdateDefaultListener.
    listener.AddComponent<Orrin::Rigidbody>().setIsKinematic(true);
    listener.AddComponent<Orrin::AudioEngineObject>().isEnvironmentAware = false;
    listener.AddComponent<Orrin::AudioEngineListener>().isDefaultListener = true;
    state.listenerObject = &listener;
}

void SoundMgr::Shutdown() {
    // Also called while the host shuts down, when this state may be gone already.
    SoundMgrState* found = Orrin::Services::Find<SoundMgrState>();
    if (found == nullptr || !found->isInit) {
        return;
    }
    SoundMgrState& state = *found;
    // The engine may be gone before this state is, so it is looked up rather than assumed; the
    // manager's own records are cleared either way.
    if (Orrin::AudioEngine* engine = Orrin::AudioEngine::Find()) {
        engine->UnloadAllBanks();
        engine->ResetBankBookkeeping();
    }
    state.bankInfo.clear();
    if (state.loadedBankList) {
        // Emptied but not unset, so after a restart memory recovery with a white list still takes
        // the selective path.
        state.loadedBankList->clear();
    }
    state.loadedBankNames.clear();
    state.isInit = false;
}

bool SoundMgr::isInit() {
    return State().isInit;
}

// ---- Banks ---------------------------------------------------------------------------------

void SoundMgr::InitBanks(bool reload) {
    if (!State().isInit) {
        return;
    }
    // The index is read before the old map is cleared, so a missing or malformed one leaves the
    // known events playable.
    std::shared_ptr<const SoundBanksInfoAsset> index = LoadIndex();
    if (!index) {
        return;
    }
    State().bankInfo.clear();
    index->GetBankInfo(State().bankInfo);
}

void SoundMgr::InitBanksBeforeHotUpdate(bool reload) {
    if (!State().isInit) {
        return;
    }
    InitBanks(reload);
    ReloadInitBank();
}

void SoundMgr::ReloadInitBank() {
    // Unloading comes first because it takes Init.bnk away with the rest; in the other order the
    // fresh copy would be lost.
    Engine().UnloadAllBanks();
    Engine().ResetBankBookkeeping();
    std::uint32_t bankId = 0;
    Engine().LoadBank(kInitBank, bankId);
}

void SoundMgr::SetExtraLuaFiles(std::vector<std::string> banks) {
    std::erase_if(banks, [](const std::string& name) { return name.empty(); });
    // Replaces the former list as a whole. If all names were empty, the list is still set and
    // protects no bank.
    State().whiteBankList = std::move(banks);
}

bool SoundMgr::LoadBank(const std::string& bankName, bool permanent) {
    SoundMgrState& state = State();
    // Counted anew at each call, so the two log lines below show the number of banks before and
    // after recovery.
    auto count = [&] { return state.loadedBankList ? state.loadedBankList->size() : 0; };
    std::uint32_t bankId = 0;
    Orrin::AudioResult result = Engine().LoadBank(bankName, bankId);
    if (result == Orrin::AudioResult::InsufficientMemory) {
        Log(fmt::format(
            "<color=#00EAFF>Sound设置的最大内存满了 ret:{0}, bankName:{1}, bankNum:{2}</color>",
            Orrin::ToCode(result), bankName, count()));
        // Recovery runs at most once per load. If the second attempt fails too, the caller gets
        // false and Play3D returns 0.
        UnloadUnusedAssets(false);
        result = Engine().LoadBank(bankName, bankId);
        Log(fmt::format("<color=#00EAFF>卸载后结果 ret:{0} bankNum:{1}</color>",
                        Orrin::ToCode(result), count()));
    }
    // A bank the engine already holds counts as loaded, which is the usual case when an event is
    // posted repeatedly.
    bool loaded =
        result == Orrin::AudioResult::Success || result == Orrin::AudioResult::BankAlreadyLoaded;
    if (loaded) {
        if (!state.loadedBankList) {
            state.loadedBankList.emplace();
        }
        // The set decides whether the name is new, so repeated loads of Combat leave one entry in
        // the list.
        if (state.loadedBankNames.insert(bankName).second) {
            state.loadedBankList->push_back(bankName);
        }
    }
    return loaded;
}

void SoundMgr::UnloadBank(const std::string& bankName) {
    Engine().UnloadBank(bankName);
}

void SoundMgr::UnloadUnusedAssets(bool includeBgm) {
    SoundMgrState& state = State();
    if (!state.isInit) {
        return;
    }
    // Selective recovery needs both lists. With UI, Combat and Music_Main loaded and only UI on
    // the white list, Combat and Music_Main are unloaded and UI remains in both records.
    if (!includeBgm && state.loadedBankList && state.whiteBankList) {
        const std::vector<std::string>& white = *state.whiteBankList;
        for (std::size_t i = 0; i < state.loadedBankList->size(); ++i) {
            if (!Listed(white, (*state.loadedBankList)[i])) {
                UnloadBank((*state.loadedBankList)[i]);
            }
        }
        // Runs after the loop, which still needs the names to unload them; the same test picks the
        // same banks.
        std::erase_if(*state.loadedBankList,
                      [&](const std::string& name) { return !Listed(white, name); });
        state.loadedBankNames = {state.loadedBankList->begin(), state.loadedBankList->end()};
        return;
    }
    // Full recovery also rebuilds the event map, which invalidates pointers obtained from BankOf.
    InitBanks(false);
    ReloadInitBank();
    if (state.loadedBankList) {
        state.loadedBankList->clear();
    }
    state.loadedBankNames.clear();
}

const std::string* SoundMgr::BankOf(std::string_view event) {
    const EventBankMap& map = State().bankInfo;
    auto found = map.find(event);
    // Points into the map, so it is valid only until InitBanks or Shutdown clears it; copy the
    // name before a call that may load a bank.
    return found == map.end() ? nullptr : &found->second;
}

const std::vector<std::string>& SoundMgr::loadedBanks() {
    // Stands in until the first bank is loaded, so callers can hold a reference without a null
    // case.
    static const std::vector<std::string> none;
    const auto& list = State().loadedBankList;
    return list ? *list : none;
}

// ---- Objects -------------------------------------------------------------------------------

std::uint64_t SoundMgr::RegisterObject(Orrin::SceneObject* object) {
    SoundMgrState& state = State();
    if (!state.isInit || object == nullptr) {
        return 0;
    }
    // Compares objects rather than ids, so a second registration returns 0 instead of the existing
    // id. Callers have to keep the id from the first call.
    for (const auto& [id, registered] : state.soundObjects) {
        if (registered.TryGet() == object) {
            return 0;
        }
    }
    Engine().RegisterObject(*object);
    std::uint64_t id = Orrin::AudioEngine::ObjectId(*object);
    state.soundObjects[id] = object;
    return id;
}

void SoundMgr::UnregisterObject(std::uint64_t id) {
    SoundMgrState& state = State();
    if (!state.isInit) {
        return;
    }
    auto found = state.soundObjects.find(id);
    if (found == state.soundObjects.end()) {
        return;
    }
    // An object that is already gone skips the engine call, but its entry is still removed below.
    if (Orrin::SceneObject* object = found->second.TryGet()) {
        Engine().UnregisterObject(*object);
    }
    state.soundObjects.erase(found);
}

void SoundMgr::SetObjectPosition(std::uint64_t id, Orrin::Transform* source) {
    if (!State().isInit || source == nullptr) {
        return;
    }
    Engine().SetObjectPosition(source->sceneObject(), source->position(), source->forward(),
                               source->up());
}

// ---- Events --------------------------------------------------------------------------------

std::uint32_t SoundMgr::Play3D(std::string_view event, Orrin::Transform* source,
                               std::int32_t bForcePlay) {
    if (!State().isInit) {
        return 0;
    }
    // With Play_Hit mapped to Combat, posting Play_Hit loads Combat first and then posts. An
    // unmapped name is logged and gives 0 without touching the engine.
    const std::string* bank = BankOf(event);
    if (bank == nullptr) {
        Log(fmt::format("没有找到事件{0}对应的bnk,请策划查看事件名是否正确", event));
        return 0;
    }
    // A copy: memory recovery may rebuild the map that `bank` points into.
    if (!LoadBank(std::string(*bank), false)) {
        return 0;
    }
    return Engine().PostEvent(event, source ? &source->sceneObject() : nullptr, 1);
}

std::uint32_t SoundMgr::Play2D(std::string_view event) {
    SoundMgrState& state = State();
    // The object is made at the first 2D sound and shared by later ones. Posting through Play3D
    // gives them the same bank lookup and loading.
    if (!state.object2D) {
        Orrin::SceneObject& object = KeptObject("Sound2DObj");
        state.object2D = &object;
        RegisterObject(&object);
    }
    return Play3D(event, &state.object2D->transform(), 0);
}

std::uint32_t SoundMgr::PlayObject(std::uint64_t id, std::string_view event,
                                   std::int32_t bForcePlay) {
    const auto& objects = State().soundObjects;
    auto found = objects.find(id);
    // Both tests are needed: the id may be unknown, or its object may be gone while the entry
    // remains, and the reference is dereferenced below.
    if (found == objects.end() || !found->second) {
        return 0;
    }
    return Play3D(event, &found->second->transform(), bForcePlay);
}

void SoundMgr::Stop(std::uint64_t playingId) {
    if (State().isInit) {
        // Playing ids are 32 bits; a wider one names nothing that plays.
        if (playingId <= UINT32_MAX) {
            // Without the range test, 4294967297 would be cut to 1 here and could stop an
            // unrelated sound.
            Engine().StopPlayingId(static_cast<Orrin::PlayingId>(playingId));
        }
    }
}

// ---- Switches, states and game parameters ---------------------------------------------------

void SoundMgr::SetState(std::string_view group, std::string_view state) {
    if (State().isInit && !group.empty() && !state.empty()) {
        Engine().SetState(group, state);
    }
}

void SoundMgr::SetRTPCValue(std::string_view name, float value) {
    if (State().isInit) {
        Engine().SetParameter(name, value);
    }
}

void SoundMgr::SetObjectRTPCValue(std::uint64_t id, std::string_view name, float value) {
    SoundMgrState& state = State();
    auto found = state.soundObjects.find(id);
    // Ids outlive Shutdown, so a known id does not show that the engine runs; isInit is tested as
    // well.
    if (state.isInit && found != state.soundObjects.end() && found->second) {
        Engine().SetParameter(name, value, found->second.TryGet());
    }
}

void SoundMgr::SetSwitch(std::uint64_t id, std::string_view group, std::string_view value) {
    SoundMgrState& state = State();
    auto found = state.soundObjects.find(id);
    if (state.isInit && found != state.soundObjects.end() && found->second) {
        Engine().SetSwitch(group, value, *found->second);
    }
}

// ---- The listener --------------------------------------------------------------------------

void SoundMgr::UpdateDefaultListener(Orrin::Transform* camera, Orrin::Transform* target) {
    SoundMgrState& state = State();
    if (!state.isInit || !state.listenerObject || camera == nullptr || target == nullptr) {
        return;
    }
    // Only the transform is changed here; the object carries the listener component added by
    // InitListener.
    Orrin::Transform& listener = state.listenerObject->transform();
    // With the target at (0, 0, 0) and the camera at (0, 10, -10), the listener sits at the origin
    // and faces along (0, -10, 10).
    listener.setPosition(target->position());
    // A camera on the target gives no direction: the listener then faces the world's forward.
    listener.setRotation(Orrin::Quaternion::LookRotation(target->position() - camera->position()));
}

// ---- What scripts read and write -------------------------------------------------------------

Orrin::SceneObject* SoundMgr::m_SoundGlobalObj() {
    return State().globalObject.TryGet();
}
void SoundMgr::setSoundGlobalObj(Orrin::SceneObject* object) {
    // Used by the next InitGlobal, which adds the start-up component if it lacks one; after null,
    // InitGlobal makes its own object.
    State().globalObject = object;
}
std::uint32_t SoundMgr::m_MaxNumPool() {
    return State().maxNumPool;
}
void SoundMgr::setMaxNumPool(std::uint32_t pools) {
    State().maxNumPool = pools;
}
Orrin::SceneObject* SoundMgr::listenerObject() {
    return State().listenerObject.TryGet();
}
Orrin::SceneObject* SoundMgr::object2D() {
    return State().object2D.TryGet();
}

void SoundMgr::Log(const std::string& text) {
    Orrin::Log::Warning(text);
}

}  // namespace Dorva
