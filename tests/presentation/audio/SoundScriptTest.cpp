/*
 * Runs the sound manager from a Lua script and compares what the script saw with the state on the
 * C++ side. The script leaves its results in global variables, which Global reads back as text
 * once the run has ended. The binding is registered in the constructor, before a test runs its
 * script.
 */
#include "SoundFixture.h"

#include "host/object/SceneObject.h"
#include "lua/Class.h"
#include "lua/Lua.h"
#include "lua/Runtime.h"
#include "scriptapi/bindings/presentation/Lua_SoundMgr.h"

using namespace Orrin;
using Dorva::SoundMgr;

namespace {

class SoundScriptTest : public Testing::SoundFixture {
protected:
    SoundScriptTest() : L(Lua::Open()) {
        // The base class is registered before SceneObject, which names it as its parent; this is
        // how a script can read name on a scene object.
        Lua::Class<Object>(L, "Orrin.Object").Property("name", &Object::name, &Object::setName);
        Lua::Class<SceneObject, Object>(L, "Orrin.SceneObject").Constructor<std::string>();
        Dorva::Lua_SoundMgr::reg(L);
    }
    // The Lua state closes before the base fixture shuts the host down.
    ~SoundScriptTest() override { Lua::Close(L); }

    // Pops the value it pushed, so the stack stays level; a value that has no text form reads as
    // nil.
    std::string Global(const char* name) {
        lua_getglobal(L, name);
        std::string text = Lua::ToText(L, -1).value_or("nil");
        lua_pop(L, 1);
        return text;
    }

    lua_State* L;
};

TEST_F(SoundScriptTest, ScriptsStartTheManagerAndPostOnTheirObjects) {
    WriteBank(R"({"name": "Combat", "media": {"tone": "tone.wav"},
                  "events": {"Play_Loop": [{"play": "tone", "loop": true, "spatial": false}]}})",
              {{"tone.wav", Testing::SineWav(440, 0.5f)}});
    WriteIndex();
    // Everything checked later is assigned without local, since a local would be gone when the
    // script ends.
    Lua::Run(L, R"(
        SoundMgr.Startup(20, 20, 2048, 2048)
        SoundMgr.InitBanks(false)
        SoundMgr.SetExtraLuaFiles({'Music', '', 7})
        local walker = Orrin.SceneObject('walker')
        id = SoundMgr.RegisterObject(walker)
        again = SoundMgr.RegisterObject(walker)
        SoundMgr.SetSwitch(id, 'role_move', 'grass')
        loop = SoundMgr.PlayObject(id, 'Play_Loop', 0)
        missing = SoundMgr.PlayObject(id + 1, 'Play_Loop', 0)
        SoundMgr.m_MaxNumPool = 7
        pool = SoundMgr.m_MaxNumPool
        platform = SoundMgr.PlatformName
        host = SoundMgr.m_SoundGlobalObj.name
    )",
             "test");
    EXPECT_NE(Global("id"), "0");
    EXPECT_EQ(Global("again"), "0");
    EXPECT_EQ(Global("missing"), "0");
    EXPECT_EQ(Global("pool"), "7");
    EXPECT_EQ(Global("platform"), "Android");
    EXPECT_EQ(Global("host"), "SoundGlobalZUV");
    EXPECT_GT(Testing::Measure(Listen()).both(), 0.1);

    // The white list kept "Music" and "7" and dropped the empty name.
    SoundMgr::UnloadUnusedAssets(false);
    // Combat is missing from the white list, so it goes even though its loop is playing.
    EXPECT_FALSE(engine().IsBankLoaded("Combat"));
    Lua::Run(L, "SoundMgr.Stop(loop); SoundMgr.Shutdown()", "test");
    EXPECT_FALSE(SoundMgr::isInit());
}

}  // namespace
