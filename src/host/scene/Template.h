#pragma once
// A template asset: a tree of scene objects read from an authored file, kept in a scene of its
// own that is never loaded, so its objects never wake. Copies of it are what play.
//
// Held by `Shared`; the last holder frees it and its objects. `Object::Instantiate` of a
// template makes a copy of its root, as `Instantiate` here does.
#include "host/object/Object.h"
#include "host/scene/ObjectTreeReader.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Orrin {

class Scene;
class SceneObject;
class Transform;

class Template final : public Object {
    ORRIN_OBJECT(Template, Object)
public:
    Template();
    ~Template() override;

    /// Reads a template file: one object node with its subtree. Throws a `Format` error that
    /// names the file, the field path and what was expected.
    static Shared<Template> Read(std::string_view text, std::string file,
                                 AssetResolver resolver = {});
    /// A template of a copy of `original` and its subtree, as a template file would hold it.
    static Shared<Template> FromObject(const SceneObject& original);

    SceneObject& root() const;
    Scene& scene() const { return *m_scene; }
    const std::string& path() const { return m_path; }

    /// A copy of the root and its subtree in the active scene, or under `parent`; it wakes
    /// once it is whole, when active. Its name is the root's plus "(Clone)".
    SceneObject& Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;

    /// The template file's text. `assetPathOf` gives the paths of referenced assets.
    std::string Write(std::function<std::string(const Mortal&)> assetPathOf = {}) const;

protected:
    Object* Clone() const override;
    void DestroyNow() override;

private:
    std::unique_ptr<Scene> m_scene;
    std::string m_path;
};

}  // namespace Orrin
