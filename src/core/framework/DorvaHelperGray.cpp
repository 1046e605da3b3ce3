// Greying UI: every graphic below a root drawn with the grey twin of its default shader.
#include "base/Services.h"
#include "core/framework/DorvaHelper.h"
#include "core/framework/MaterialStorage.h"
#include "host/assets/Resources.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/ui/Graphic.h"
#include "host/ui/UIResources.h"

#include <utility>
#include <vector>

namespace Dorva {

ORRIN_DEFINE_TYPE(MaterialStorage, "DorvaHelper.MaterialStorage")

void MaterialStorage::Describe(Orrin::Fields<MaterialStorage>& fields) {
    fields.Add("material", &MaterialStorage::material);
}

namespace {

struct GrayState {
    std::vector<Orrin::Graphic*> graphics;
    Orrin::Shared<Orrin::Material> gray;
    Orrin::Shared<Orrin::Material> grayEtc1;
    bool loaded = false;
};

/// The game's built-in grey material, or one on the toolkit's grey shader when it has none.
Orrin::Shared<Orrin::Material> GrayMaterial(const char* name, const char* shader) {
    if (auto* material = Orrin::Resources::Load<Orrin::Material>(name)) {
        return Orrin::Shared<Orrin::Material>(material);
    }
    Orrin::Shared<Orrin::Material> made =
        Orrin::Material::Create(Orrin::UIResources::FindShader(shader));
    made->setName(name);
    return made;
}

/// Lends the shared list to one call and empties it when that call ends, however it ends: raw
/// pointers kept past the call could be freed before the next. A nested call finds the list out
/// on loan and uses a fresh one.
class Scratch {
public:
    explicit Scratch(std::vector<Orrin::Graphic*>& home) : m_home(home), m_list(std::move(home)) {
        m_list.clear();
    }
    ~Scratch() {
        m_list.clear();
        m_home = std::move(m_list);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<Orrin::Graphic*>& list() { return m_list; }

private:
    std::vector<Orrin::Graphic*>& m_home;
    std::vector<Orrin::Graphic*> m_list;
};

}  // namespace

void DorvaHelper::SetGray(Orrin::SceneObject* root, bool gray) {
    if (root == nullptr) {
        return;
    }
    auto& state = Orrin::Services::Get<GrayState>();
    Scratch scratch(state.graphics);
    root->GetComponentsInChildren(scratch.list(), true);
    if (gray && !state.loaded) {
        Orrin::Shared<Orrin::Material> grey =
            GrayMaterial("Materials/UIDefaultGray", "UI/DefaultGrey");
        state.grayEtc1 = GrayMaterial("Materials/UIDefaultGrayETC1", "UI/DefaultETC1Grey");
        state.gray = std::move(grey);
        state.loaded = true;
    }
    for (Orrin::Graphic* graphic : scratch.list()) {
        Orrin::SceneObject& object = graphic->sceneObject();
        auto* storage = object.GetComponent<MaterialStorage>();
        if (!gray) {
            if (storage) {
                graphic->setMaterial(storage->material);
                Orrin::Object::DestroyImmediate(storage);
            }
            continue;
        }
        Orrin::Shared<Orrin::Material> current = graphic->material();
        if (storage || !current || !current->shader()) {
            continue;
        }
        const std::string& shader = current->shader()->name();
        const Orrin::Shared<Orrin::Material>* grey = shader == "UI/Default"       ? &state.gray
                                                     : shader == "UI/DefaultETC1" ? &state.grayEtc1
                                                                                  : nullptr;
        if (grey == nullptr) {
            continue;
        }
        graphic->setMaterial(*grey);
        object.AddComponent<MaterialStorage>().material = current;
    }
}

}  // namespace Dorva
