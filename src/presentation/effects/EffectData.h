#pragma once
// The record of one detail variant of an effect: which object it is, whether it loops, how
// long it plays, which children start late, and how many particles, triangles and vertices it
// needs. Records are measured while effects are authored and stored with the templates; the
// running game reads them.
#include "base/Handle.h"
#include "presentation/effects/HelpCheckInScreen.h"

#include <cstdint>
#include <vector>

namespace Orrin {
class MeshFilter;
class ParticleSystem;
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace Orrin

namespace Dorva {

class Delay;

class EffectData {
public:
    static constexpr std::int32_t SPRITE_TRIS_COUNT = 2;
    static constexpr std::int32_t SPRITE_VERTEX_COUNT = 4;

    /// Builds the record for `obj`: its delayed children, whether it loops and its length; the
    /// base count too while no game runs.
    void SetData(Orrin::SceneObject* obj);
    /// Attaches the visibility watcher (once) and restarts the delayed children.
    void Play(const InScreenCallback& checkInScreen);
    /// Switches every direct child of the variant off (or on), last child first.
    void PausePartical();
    void ResumePartical();
    /// Live particles now, and the peak so far.
    void CountParticalNumber();
    /// Triangles and vertices now, and their peaks.
    void CountTrisNumber();

    std::int32_t m_lodLevel = 0;
    std::int32_t m_number = 0;
    std::int32_t m_particleSystemNumber = 0;
    std::int32_t m_trisNumber = 0;
    std::int32_t m_vertexCount = 0;
    std::int32_t m_trisMaxNumber = 0;
    std::int32_t m_vertexMaxNumber = 0;
    float m_length = 0.0f;
    Orrin::Ref<Orrin::SceneObject> m_obj;
    bool m_isLoop = false;
    std::vector<Orrin::Ref<Delay>> m_delays;
    std::int32_t m_curNumber = 0;
    std::int32_t m_curTrisNumber = 0;
    std::int32_t m_curVertexNumber = 0;

    std::vector<Orrin::Ref<Orrin::ParticleSystem>> m_parts;
    Orrin::Ref<HelpCheckInScreen> m_chekInScreen;
    std::vector<Orrin::Ref<Orrin::MeshFilter>> m_meshFilters;
    std::vector<Orrin::Ref<Orrin::SkinnedMeshRenderer>> m_meshSkinnedRenders;

    template <class F>
    static void Describe(F& fields) {
        fields.Add("m_lodLevel", &EffectData::m_lodLevel)
            .Add("m_number", &EffectData::m_number)
            .Add("m_particleSystemNumber", &EffectData::m_particleSystemNumber)
            .Add("m_trisNumber", &EffectData::m_trisNumber)
            .Add("m_vertexCount", &EffectData::m_vertexCount)
            .Add("m_trisMaxNumber", &EffectData::m_trisMaxNumber)
            .Add("m_vertexMaxNumber", &EffectData::m_vertexMaxNumber)
            .Add("m_length", &EffectData::m_length)
            .Add("m_obj", &EffectData::m_obj)
            .Add("m_isLoop", &EffectData::m_isLoop)
            .Add("m_delays", &EffectData::m_delays)
            .Add("m_curNumber", &EffectData::m_curNumber)
            .Add("m_curTrisNumber", &EffectData::m_curTrisNumber)
            .Add("m_curVertexNumber", &EffectData::m_curVertexNumber);
    }

private:
    void FillParts();
    void BaseCount();
};

}  // namespace Dorva
