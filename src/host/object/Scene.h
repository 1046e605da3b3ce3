#pragma once
// A scene: an ordered list of root scene objects that load and unload together.
//
// The world keeps the loaded scenes; a template keeps a scene of its own that is never loaded,
// so that its objects never wake. Destroying a scene destroys every object in it.
#include "base/Handle.h"

#include <string>
#include <vector>

namespace Orrin {

class SceneObject;
class Transform;

class Scene final : public Mortal {
public:
    enum class Kind { Loaded, Template, Persistent };

    Scene(std::string name, Kind kind);
    ~Scene() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// The file the scene was read from, or empty.
    const std::string& path() const { return m_path; }
    void setPath(std::string path) { m_path = std::move(path); }
    int buildIndex() const { return m_buildIndex; }
    void setBuildIndex(int index) { m_buildIndex = index; }
    Kind kind() const { return m_kind; }
    bool isTemplate() const { return m_kind == Kind::Template; }
    /// True from when its objects exist until it is unloaded.
    bool isLoaded() const { return m_loaded; }
    void setLoaded(bool loaded) { m_loaded = loaded; }

    int rootCount() const { return static_cast<int>(m_roots.size()); }
    /// The root objects in order.
    std::vector<SceneObject*> GetRootObjects() const;
    std::vector<Transform*>& roots() { return m_roots; }
    const std::vector<Transform*>& roots() const { return m_roots; }

    /// The counted asset the scene belongs to (a template keeps its objects in a scene of its
    /// own), or null.
    Mortal* owner() const { return m_owner; }
    void setOwner(Mortal* owner) { m_owner = owner; }

    /// Destroys every object at once (hooks run), leaving the scene empty.
    void DestroyAll();

    /// Moves every root of `other`, with its subtree, to the end of this scene's roots; then
    /// the moved objects wake and enable, in order, when this scene plays. Used to finish a
    /// load: the objects are built in a template scene, where nothing wakes, and then taken.
    void TakeRootsFrom(Scene& other);
    /// Moves a root object with its subtree from another playing scene to the end of this
    /// one's roots. Throws `Argument` for an object with a parent or in a template.
    void TakeRoot(SceneObject& root);

private:
    std::string m_name;
    std::string m_path;
    int m_buildIndex = -1;
    Kind m_kind;
    bool m_loaded = false;
    Mortal* m_owner = nullptr;
    std::vector<Transform*> m_roots;
};

}  // namespace Orrin
