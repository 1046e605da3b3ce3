#pragma once
// The framework's static helper: its folders and catalogue file names, the hidden persistent
// object "__DORVA__" that services put their components and routines on, the application's
// events, and small scene helpers.
#include "base/Callback.h"
#include "host/object/Routine.h"

#include <functional>
#include <string>

namespace Orrin {
class Component;
class SceneObject;
class ScriptComponent;
class Transform;
class Object;
class TypeInfo;
}  // namespace Orrin

namespace Dorva {

struct OnScreenSizeChanged : Orrin::Callback<OnScreenSizeChanged, void(int width, int height)> {
    using Callback::Callback;
};
struct BoolEvent : Orrin::Callback<BoolEvent, void(bool)> {
    using Callback::Callback;
};

class DorvaHelper {
public:
    static constexpr const char* version = "3.4.1";
    static constexpr const char* DorvaAssetExtension = ".awb";
    static constexpr const char* DorvaAssetIndexName = "DorvaAssetIndex.awb";
    static constexpr const char* DorvaUpdateIndexName = "DorvaUpdateIndex";
    static constexpr const char* DorvaOrrinShadersName = "DorvaOrrinShaders.awb";

    // Folders.
    static std::string persistentDataPath();
    static std::string dataPath();
    static std::string assetsPath();
    static std::string staticAssetsPath();
    static std::string staticAssetsIndexPath();

    // Events. Scripts set them; services subscribe.
    static Orrin::Event<OnScreenSizeChanged>& onScreenSizeChanged();
    static Orrin::Event<Orrin::Action>& onReload();
    static Orrin::Event<Orrin::Action>& onInternalReload();
    static Orrin::Event<Orrin::Action>& onAppQuit();
    static Orrin::Event<BoolEvent>& onAppPause();
    static Orrin::Event<BoolEvent>& onAppFocus();
    static Orrin::Event<BoolEvent>& onBackButtonPressed();

    /// Makes the folders and the host object; runs once per host, on first use of any member.
    static void Initialize();
    static Orrin::SceneObject* hostObject();

    /// Raises onInternalReload then onReload at the scheduler's next per-frame pass; calls
    /// before that pass raise them once.
    static void Reload();
    /// How `Reload` reaches the scheduler's next pass (the scheduler sets it).
    static void SetNextPass(std::function<void(const Orrin::Action&)> schedule);

    /// Adds a component of the class to "__DORVA__".
    static Orrin::Component& CreateModule(const Orrin::TypeInfo& type);
    template <class T>
    static T& CreateModule() {
        return static_cast<T&>(CreateModule(T::StaticType()));
    }

    static bool IsChild(const Orrin::Transform* parent, const Orrin::Transform* child);
    static Orrin::SceneObject* AddChild(Orrin::SceneObject* parent);
    static Orrin::SceneObject* AddChild(Orrin::SceneObject* parent,
                                        const Orrin::SceneObject* sceneObjectTemplate);
    static Orrin::Component* AddChild(Orrin::SceneObject* parent, const Orrin::TypeInfo& type);
    static void RemoveChildren(Orrin::SceneObject* parent);
    static void RemoveChildren(Orrin::Transform* parent);
    static void Destroy(Orrin::Object* object);
    static void SetLayer(Orrin::SceneObject* sceneObject, int layer);
    /// Draws every UI graphic under `root`, inactive ones included, with the grey twin of its
    /// default shader, remembering its material in a `MaterialStorage`; false gives the
    /// remembered materials back. Graphics on other shaders stay as they are.
    static void SetGray(Orrin::SceneObject* root, bool gray);

    /// The hidden component that runs the framework's routines; null once it is gone.
    static Orrin::ScriptComponent* routineHost();
    /// Runs a routine on the hidden component; nothing when it is gone.
    static Orrin::RoutineHandle StartCoroutine(Orrin::Routine routine);
    static Orrin::RoutineHandle StartCoroutine(std::unique_ptr<Orrin::RoutineBody> routine);
    static void StopCoroutine(const Orrin::RoutineHandle& routine);
};

}  // namespace Dorva
