/*
 * Picks one of the numbered child objects for a level, switches it on and switches the others off.
 * `Play` skips work that is already done and leaves the choice to `Apply`, which records the
 * result in `m_curObj`, or the object itself when no variant exists.
 */
#include "presentation/effects/ParticleSetLod.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"

#include <string>

namespace Dorva {

namespace {

Orrin::SceneObject* Child(Orrin::SceneObject& obj, const std::string& name) {
    Orrin::Transform& t = obj.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        Orrin::SceneObject& child = t.GetChild(i).sceneObject();
        if (child.name() == name) {
            return &child;
        }
    }
    return nullptr;
}

std::string LodName(std::int32_t level) {
    return ParticleSetLod::LOD_STR_NAME + std::to_string(level);
}

}  // namespace

ORRIN_DEFINE_TYPE(ParticleSetLod, "ParticleSetLod")

bool ParticleSetLod::Play(std::int32_t lodLevel) {
    // `m_lodLevel` starts at 0, so the flag is needed for a first call with level 0 to get
    // through.
    if (m_isProOk && m_lodLevel == lodLevel) {
        return false;
    }
    m_lodLevel = lodLevel;
    Apply(lodLevel);
    m_isProOk = true;
    return true;
}

void ParticleSetLod::Apply(std::int32_t level) {
    Orrin::SceneObject& obj = sceneObject();
    m_curObj = Orrin::Ref<Orrin::SceneObject>(&obj);
    std::string looked;
    Orrin::SceneObject* found = nullptr;
    // Searches down from the wanted level, then up from 1. Level 3 with only "lod1" tries 3, 2, 1;
    // level 1 with only "lod2" fails here and is found by the second loop. Both stop right after a
    // hit, so `looked` still holds the name found.
    for (std::int32_t l = level; l >= 1 && found == nullptr; --l) {
        looked = LodName(l);
        found = Child(obj, looked);
    }
    for (std::int32_t l = 1; l <= LOD_LEVEL_NUMBER && found == nullptr; ++l) {
        looked = LodName(l);
        found = Child(obj, looked);
    }
    if (found != nullptr) {
        found->SetActive(true);
        m_curObj = Orrin::Ref<Orrin::SceneObject>(found);
    }
    Orrin::Transform& t = obj.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        Orrin::SceneObject& child = t.GetChild(i).sceneObject();
        // Comparing `rfind` at position 0 with 0 is a prefix test, so children with other names
        // keep their state.
        if (child.name().rfind(LOD_STR_NAME, 0) == 0 && child.name() != looked) {
            child.SetActive(false);
        }
    }
}

}  // namespace Dorva
