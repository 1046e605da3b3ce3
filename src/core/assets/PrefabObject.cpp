/*
 * Ties a freshly woken copy to its template and to the template's bundle, both found through the
 * request path.
 */
#include "core/assets/PrefabObject.h"

#include "core/assets/AssetBundleReference.h"
#include "core/assets/Assets.h"
#include "core/assets/AssetsState.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(PrefabObject, "Dorva.Assets.PrefabObject")

void PrefabObject::Describe(Orrin::Fields<PrefabObject>& fields) {
    fields.Add("path", &PrefabObject::path);
}

Orrin::SceneObject* PrefabObject::prefab() const {
    return m_Prefab.TryGet();
}

void PrefabObject::Awake() {
    setHidden(true);
    std::string request = path;
    std::string assetName;
    AssetBundleReference* bundle = Assets::GetAssetName(request, assetName);
    if (bundle == nullptr) {
        return;
    }
    // The cast gives null for a missing entry as well as for one of another type. `m_Prefab` then
    // stays empty, yet the copy is still counted on the bundle.
    Orrin::Object* cached =
        AssetsState::Get().TryGetCacheValue(assetName, Orrin::SceneObject::StaticType());
    m_Prefab = dynamic_cast<Orrin::SceneObject*>(cached);
    bundle->CollectObject(&sceneObject());
}

}  // namespace Dorva
