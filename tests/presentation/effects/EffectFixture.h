#pragma once
// A host with a catalogue of effect templates and a script state with every registry bound.
//
// A template's content "Name:count:length" makes a root "Name" carrying an effect with one
// detail record of that particle count and play length (a length of -1 loops).
#include "core/assets/CatalogueFixture.h"
#include "host/object/Fields.h"
#include "host/object/Transform.h"
#include "lua/BindingPass.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"
#include "presentation/effects/EffectMgr.h"
#include "presentation/effects/EffectPro.h"
#include "scriptapi/registries/Registries.h"

#include <sstream>

namespace Dorva::Testing {

/// An effect template made from its content text.
class EffectTemplate final : public Orrin::Asset {
    ORRIN_OBJECT(EffectTemplate, Orrin::Asset)
public:
    explicit EffectTemplate(const std::string& spec)
        : m_scene(std::make_unique<Orrin::Scene>("(template)", Orrin::Scene::Kind::Template)) {
        std::string name = spec;
        int count = 0;
        float length = 1.0f;
        if (auto colon = spec.find(':'); colon != std::string::npos) {
            name = spec.substr(0, colon);
            std::istringstream rest(spec.substr(colon + 1));
            char sep = 0;
            rest >> count >> sep >> length;
        }
        m_root = new Orrin::SceneObject(name, *m_scene);
        auto& pro = m_root->AddComponent<EffectPro>();
        EffectData data;
        data.m_obj = Orrin::Ref<Orrin::SceneObject>(m_root);
        data.m_number = count;
        data.m_length = length;
        data.m_isLoop = length <= 0.0f;
        pro.m_lodDatas.push_back(data);
    }
    Orrin::SceneObject* root() const { return m_root; }

private:
    std::unique_ptr<Orrin::Scene> m_scene;
    Orrin::SceneObject* m_root = nullptr;
};

class EffectFixture : public CatalogueFixture {
protected:
    EffectFixture() {
        Orrin::AssetReaders::Register(
            "Test.Template",
            Orrin::AssetReader{[](const Orrin::AssetSource& source) {
                                   std::string spec(source.bytes.begin(), source.bytes.end());
                                   return Orrin::Shared<Orrin::Object>(new EffectTemplate(spec));
                               },
                               [](Orrin::Object& asset) -> Orrin::SceneObject* {
                                   return static_cast<EffectTemplate&>(asset).root();
                               }});
        L = Lua::Open();
        auto pass = Lua::BindingPass(L, BindRegistries(), nullptr, nullptr);
        Orrin::Wait next;
        while (pass->Resume(next)) {
        }
    }
    ~EffectFixture() override {
        Shutdown();
        Lua::Close(L);
    }

    void Templates(const std::vector<PackedAsset>& assets) {
        Package({{"fx.awb", assets}});
        Assets::InitializeLocal();
    }

    void Run(const std::string& code) { Lua::Run(L, code, "test"); }
    long long EvalInt(const std::string& expression) {
        Run("__result = " + expression);
        lua_getglobal(L, "__result");
        long long v = lua_tointeger(L, -1);
        lua_pop(L, 1);
        return v;
    }
    bool EvalBool(const std::string& expression) {
        Run("__result = " + expression);
        lua_getglobal(L, "__result");
        bool v = lua_toboolean(L, -1);
        lua_pop(L, 1);
        return v;
    }
    /// The error a chunk raises, or "" when it runs.
    std::string ErrorOf(const std::string& code) {
        try {
            Run(code);
        } catch (const std::exception& e) {
            ExpectLogged("");  // the traceback
            return e.what();
        }
        return "";
    }

    lua_State* L = nullptr;
};

/// An effect on a plain object, with one record of `count` particles and `length` seconds.
inline EffectPro& MakeEffect(const std::string& name, int count, float length = 5.0f) {
    auto* object = new Orrin::SceneObject(name);
    auto& pro = object->AddComponent<EffectPro>();
    EffectData data;
    data.m_obj = Orrin::Ref<Orrin::SceneObject>(object);
    data.m_number = count;
    data.m_length = length;
    data.m_isLoop = length <= 0.0f;
    pro.m_lodDatas.push_back(data);
    return pro;
}

}  // namespace Dorva::Testing
