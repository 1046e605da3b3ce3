#pragma once
// The run-time record of one manifest bundle: who needs it, its open file, the objects handed
// out from it and its loads in flight. Dependencies are opened first, depth first, and closed
// after it; a bundle stays in use while an object handed out from it, or a scene it holds,
// lives.
#include "core/assets/AssetsManifest.h"
#include "core/assets/WeakObject.h"
#include "host/assets/AssetRequest.h"
#include "host/object/Routine.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orrin {
class AssetBundle;
}

namespace Dorva {

class AssetBundleReference {
public:
    explicit AssetBundleReference(const AssetsManifest::Bundle& bundle) : m_Bundle(&bundle) {}

    const std::string& name() const { return m_Bundle->name; }
    const AssetsManifest::Bundle& bundle() const { return *m_Bundle; }
    bool used() const { return m_Used; }
    int referenceCount() const { return m_referenceCount; }
    Orrin::AssetBundle* assetBundle() const;
    bool hasPendingRequests() const { return !m_Requests.empty(); }

    /// Throws "Can't Find AssetBundle By Bundle. [name]" when the stored-files table lacks it.
    void Ref(bool used);
    void Unref(bool used);
    Orrin::Object* LoadAsset(const std::string& path, const std::string& assetName,
                             const Orrin::TypeInfo& type);
    Orrin::Routine LoadAssetAsync(std::string path, std::string assetName,
                                  const Orrin::TypeInfo& type,
                                  std::function<void(Orrin::Object*)> callback);
    Orrin::Object* LoadObjectFromAsset(const std::string& path, const Orrin::TypeInfo& type,
                                       Orrin::Object* asset);
    void CollectObject(Orrin::Object* object);
    void UnloadUnusedBundle(Orrin::Object* object);
    void UnloadAssetBundle(bool unloadAllLoadedObjects);
    void ClearShader() { m_shaderDic.clear(); }
    void Clear();

private:
    using RequestKey = std::pair<std::string, const Orrin::TypeInfo*>;

    const AssetsManifest::Bundle* m_Bundle;
    bool m_Used = false;
    int m_referenceCount = 0;
    Orrin::Ref<Orrin::AssetBundle> m_file;
    std::optional<std::vector<Orrin::Shared<Orrin::Object>>> m_Shaders;
    std::optional<std::deque<WeakObject>> m_LoadedAssets;
    std::map<RequestKey, Orrin::Shared<Orrin::AssetRequest>> m_Requests;
    std::map<std::string, std::vector<Orrin::Shared<Orrin::Object>>> m_shaderDic;
};

}  // namespace Dorva
