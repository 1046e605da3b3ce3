#pragma once
// The base of everything the host names: scene objects, components and assets.
//
// Scene objects belong to their scene and components to their scene object; everyone else
// holds a `Ref`. `Destroy` takes effect at the end of the frame, `DestroyImmediate` at once;
// the memory of a destroyed object is freed only when no hook is running. Assets are counted
// (`Shared`) and may be destroyed under their holders.
#include "base/Handle.h"
#include "host/object/TypeInfo.h"

#include <string>
#include <string_view>

namespace Orrin {

class Object : public Mortal {
public:
    static const TypeInfo& StaticType();
    virtual const TypeInfo& type() const { return StaticType(); }
    std::string_view TypeName() const override;

    virtual const std::string& name() const { return m_name; }
    virtual void setName(std::string name) { m_name = std::move(name); }

    /// Objects the host keeps out of sight of finds and saves ("hidden" host objects).
    bool hidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }

    /// Destroys at the end of the frame, or after `delay` seconds of scaled time.
    static void Destroy(Object* object, float delay = 0.0f);
    /// Destroys at once: disable and destroy hooks run before this returns.
    static void DestroyImmediate(Object* object);
    /// Keeps a root scene object (or the object of a component) across single scene loads.
    static void DontDestroyOnLoad(Object* object);
    /// A copy of a scene object or component's object, or of an asset that can be copied.
    static Object* Instantiate(const Object& original);

    /// Called once the authored fields of a template, scene or data asset were read into this
    /// object and its references resolved.
    virtual void OnAfterRead() {}
    /// Called before the authored fields are written out.
    virtual void OnBeforeWrite() {}

    /// True when the destroy of this object has been asked for and not yet carried out.
    bool destroyPending() const { return m_destroyPending; }

    /// The counted asset this object lives inside (the template of a template's object), which
    /// a script's handle to the object keeps loaded; null for everything else.
    virtual Mortal* owningAsset() const { return nullptr; }

protected:
    Object() = default;
    /// Carries out the destruction: hooks, detaching, marking every handle dead. The memory
    /// goes to the graveyard. Subclasses extend it and call the base last.
    virtual void DestroyNow();
    /// Assets override this to make a copy of themselves; the default refuses.
    virtual Object* Clone() const;

    friend class World;
    friend class SceneObject;

private:
    std::string m_name;
    bool m_hidden = false;
    bool m_destroyPending = false;
};

}  // namespace Orrin
