#pragma once
// Put on a template handed out by the catalogue, and so on every copy of it: while a copy
// lives it holds its template and counts as an object handed out from the template's bundle,
// which therefore stays in use.
#include "host/object/Component.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
class SceneObject;
}  // namespace Orrin

namespace Dorva {

class PrefabObject final : public Orrin::Component {
    ORRIN_OBJECT(PrefabObject, Orrin::Component)
public:
    static void Describe(Orrin::Fields<PrefabObject>& fields);

    /// The request path of the template.
    std::string path;

    /// The template this copy holds, or null.
    Orrin::SceneObject* prefab() const;

private:
    void Awake() override;

    Orrin::Ref<Orrin::SceneObject> m_Prefab;
};

}  // namespace Dorva
