/*
 * Measures one variant of an effect and drives its playback. SetData must come first, since it
 * stores the object and the delays that the other methods work on. While no game runs, it also
 * takes a base count and fills the mesh lists that CountTrisNumber later walks. The two count
 * methods sample the current load and raise the stored peaks, sharing a list of particle systems
 * that is gathered on first need.
 */
#include "presentation/effects/EffectData.h"

#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/particles/ParticleSystemRenderer.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "presentation/effects/CountMeshFilterData.h"
#include "presentation/effects/Delay.h"
#include "presentation/effects/EffectHost.h"
#include "presentation/effects/ParticleLength.h"
#include "presentation/effects/ParticleLoopPlay.h"

namespace Dorva {

namespace {

// Turns the found pointers into handles, so a component destroyed later reads as null instead of
// dangling.
template <class T>
std::vector<Orrin::Ref<T>> Below(Orrin::SceneObject& obj) {
    std::vector<T*> found;
    obj.GetComponentsInChildren(found, true);
    return {found.begin(), found.end()};
}

struct Counts {
    std::int32_t tris = 0;
    std::int32_t vertices = 0;
};

/// What one particle of a system draws.
Counts ParticleCost(const Orrin::ParticleSystem& system) {
    auto* renderer = system.sceneObject().GetComponent<Orrin::ParticleSystemRenderer>();
    if (renderer && renderer->renderMode() == Orrin::ParticleSystemRenderMode::Mesh) {
        const Orrin::Mesh* mesh = renderer->mesh().TryGet();
        // A system in mesh mode with no mesh costs nothing; it does not fall back to the sprite
        // figures.
        if (mesh == nullptr) {
            return {};
        }
        return {CountMeshFilterData::GetMeshTrisCount(mesh),
                CountMeshFilterData::GetMeshVertexCount(mesh)};
    }
    return {EffectData::SPRITE_TRIS_COUNT, EffectData::SPRITE_VERTEX_COUNT};
}

}  // namespace

void EffectData::SetData(Orrin::SceneObject* obj) {
    if (obj == nullptr) {
        return;
    }
    m_delays = Below<Delay>(*obj);
    auto* own = obj->GetComponent<Orrin::ParticleSystem>();
    // Only a loop on the object's own particle system or a ParticleLoopPlay decides this at once,
    // with -1 as the length. Otherwise the measured length decides: 2.5 means the effect plays
    // once, while 0 or less marks it as looping too.
    if (obj->GetComponent<ParticleLoopPlay>() != nullptr || (own && own->main().loop)) {
        m_isLoop = true;
        m_length = -1.0f;
    } else {
        m_length = ParticleSystemLength(obj);
        m_isLoop = m_length <= 0.0f;
    }
    // Must be stored before BaseCount, which starts from m_obj.
    m_obj = Orrin::Ref<Orrin::SceneObject>(obj);
    if (!EffectHost::isRunGame()) {
        BaseCount();
    }
}

void EffectData::Play(const InScreenCallback& checkInScreen) {
    if (Orrin::SceneObject* obj = m_obj.TryGet()) {
        if (!m_chekInScreen) {
            auto* watcher = obj->GetComponent<HelpCheckInScreen>();
            // A watcher already on the object is reused, so repeated plays do not stack up
            // components.
            if (watcher == nullptr) {
                watcher = &obj->AddComponent<HelpCheckInScreen>();
            }
            m_chekInScreen = Orrin::Ref<HelpCheckInScreen>(watcher);
        }
        if (HelpCheckInScreen* watcher = m_chekInScreen.TryGet()) {
            // Set on each play, because the callback and the level may differ from the last one.
            watcher->SetCallBack(m_lodLevel, checkInScreen);
        }
    }
    for (const auto& delay : m_delays) {
        if (Delay* d = delay.TryGet()) {
            d->SetActive();
        }
    }
}

// The variant's own object stays on, so its own components are not switched off by this.
void EffectData::PausePartical() {
    if (Orrin::SceneObject* obj = m_obj.TryGet()) {
        Orrin::Transform& t = obj->transform();
        for (int i = t.childCount() - 1; i >= 0; --i) {
            t.GetChild(i).sceneObject().SetActive(false);
        }
    }
}

// Switches on every direct child, including those that were off before the pause or are still
// waiting for their Delay.
void EffectData::ResumePartical() {
    if (Orrin::SceneObject* obj = m_obj.TryGet()) {
        Orrin::Transform& t = obj->transform();
        for (int i = t.childCount() - 1; i >= 0; --i) {
            t.GetChild(i).sceneObject().SetActive(true);
        }
    }
}

// Searches only while the list is empty. Particle systems added after the first successful search
// are not picked up.
void EffectData::FillParts() {
    if (m_parts.empty()) {
        if (Orrin::SceneObject* obj = m_obj.TryGet()) {
            m_parts = Below<Orrin::ParticleSystem>(*obj);
        }
    }
}

// Samples of 30, 50 and 20 leave m_curNumber at 20 and m_number at 50. The system count is the
// length of the list, so it includes handles whose system has since been destroyed.
void EffectData::CountParticalNumber() {
    FillParts();
    m_curNumber = 0;
    for (auto it = m_parts.rbegin(); it != m_parts.rend(); ++it) {
        if (Orrin::ParticleSystem* system = it->TryGet()) {
            m_curNumber += system->particleCount();
        }
    }
    m_particleSystemNumber = static_cast<std::int32_t>(m_parts.size());
    if (m_curNumber > m_number) {
        m_number = m_curNumber;
    }
}

// Counts what is drawn now: meshes with an enabled renderer, plus each system's live particles
// times the cost of one. The mesh lists are filled by BaseCount; until that has run, only
// particles add to the result.
void EffectData::CountTrisNumber() {
    m_curTrisNumber = 0;
    m_curVertexNumber = 0;
    for (const auto& ref : m_meshFilters) {
        Orrin::MeshFilter* filter = ref.TryGet();
        if (filter == nullptr) {
            continue;
        }
        auto* renderer = filter->sceneObject().GetComponent<Orrin::MeshRenderer>();
        if (renderer && renderer->enabled()) {
            m_curTrisNumber += CountMeshFilterData::GetMeshTrisCount(filter->sharedMesh().TryGet());
            m_curVertexNumber +=
                CountMeshFilterData::GetMeshVertexCount(filter->sharedMesh().TryGet());
        }
    }
    for (const auto& ref : m_meshSkinnedRenders) {
        Orrin::SkinnedMeshRenderer* skinned = ref.TryGet();
        if (skinned && skinned->enabled()) {
            m_curTrisNumber +=
                CountMeshFilterData::GetMeshTrisCount(skinned->sharedMesh().TryGet());
            m_curVertexNumber +=
                CountMeshFilterData::GetMeshVertexCount(skinned->sharedMesh().TryGet());
        }
    }
    FillParts();
    for (const auto& ref : m_parts) {
        if (Orrin::ParticleSystem* system = ref.TryGet()) {
            Counts cost = ParticleCost(*system);
            // For example, 100 live sprite particles add 200 triangles and 400 vertices.
            m_curTrisNumber += system->particleCount() * cost.tris;
            m_curVertexNumber += system->particleCount() * cost.vertices;
        }
    }
    m_trisMaxNumber = std::max(m_trisMaxNumber, m_curTrisNumber);
    m_vertexMaxNumber = std::max(m_vertexMaxNumber, m_curVertexNumber);
}

// The fixed cost of the variant, whatever is playing: every mesh counts even if its renderer is
// disabled, and each particle system counts as one particle. A mesh of 12 triangles and 24
// vertices with one sprite system gives 14 and 28.
void EffectData::BaseCount() {
    m_trisNumber = 0;
    m_vertexCount = 0;
    Orrin::SceneObject* obj = m_obj.TryGet();
    if (obj == nullptr) {
        return;
    }
    m_meshFilters = Below<Orrin::MeshFilter>(*obj);
    m_meshSkinnedRenders = Below<Orrin::SkinnedMeshRenderer>(*obj);
    for (const auto& ref : m_meshFilters) {
        // The handles were gathered just above, so they are used without a null test, unlike in
        // CountTrisNumber.
        const Orrin::Mesh* mesh = ref->sharedMesh().TryGet();
        m_trisNumber += CountMeshFilterData::GetMeshTrisCount(mesh);
        m_vertexCount += CountMeshFilterData::GetMeshVertexCount(mesh);
    }
    for (const auto& ref : m_meshSkinnedRenders) {
        const Orrin::Mesh* mesh = ref->sharedMesh().TryGet();
        m_trisNumber += CountMeshFilterData::GetMeshTrisCount(mesh);
        m_vertexCount += CountMeshFilterData::GetMeshVertexCount(mesh);
    }
    FillParts();
    for (const auto& ref : m_parts) {
        if (Orrin::ParticleSystem* system = ref.TryGet()) {
            Counts cost = ParticleCost(*system);
            m_trisNumber += cost.tris;
            m_vertexCount += cost.vertices;
        }
    }
}

}  // namespace Dorva
