#pragma once
// Where the scene-object pool and the child helpers get their templates: the asset catalogue
// sets the two loaders once it exists. Until then nothing loads: the synchronous loader finds
// nothing and the asynchronous one delivers nothing at once.
//
// The synchronous loader takes a catalogue path with the catalogue's rules for prefixes and
// extensions; the asynchronous one takes the path as given. Both hand over a template (a scene
// object that never wakes) or null. The loaders belong to the running host.
#include "base/Callback.h"

#include <functional>
#include <string>

namespace Orrin {
class SceneObject;
}

namespace Dorva {

/// Receives a scene object, or null.
struct SceneObjectAction : Orrin::Callback<SceneObjectAction, void(Orrin::SceneObject*)> {
    using Callback::Callback;
};

class TemplateLoader {
public:
    using Load = std::function<Orrin::SceneObject*(const std::string& path)>;
    using LoadAsync = std::function<void(const std::string& path, SceneObjectAction delivered)>;

    static void Set(Load load, LoadAsync loadAsync);

    /// The template at `path`, or null; never throws for a path that does not load.
    static Orrin::SceneObject* LoadTemplate(const std::string& path);
    /// Calls `delivered` with the template or null, now or at a later frame step.
    static void LoadTemplateAsync(const std::string& path, const SceneObjectAction& delivered);
};

}  // namespace Dorva
