#pragma once
// The callback types that scripts hand to the catalogue and the resource facade.
#include "base/Callback.h"

#include <string>

namespace Orrin {
class Object;
class SceneObject;
}  // namespace Orrin

namespace Dorva {

/// An asset load's answer: the object, or nil.
struct AssetLoaded : Orrin::Callback<AssetLoaded, void(Orrin::Object*)> {
    using Callback::Callback;
};

/// The facade's load answer: the object (or nil) and the path the load was asked for.
struct AssetLoadedAt : Orrin::Callback<AssetLoadedAt, void(Orrin::Object*, std::string)> {
    using Callback::Callback;
};

/// A scene-object load's answer: the template or a new copy of it, or nil.
struct SceneObjectLoaded : Orrin::Callback<SceneObjectLoaded, void(Orrin::SceneObject*)> {
    using Callback::Callback;
};

}  // namespace Dorva
