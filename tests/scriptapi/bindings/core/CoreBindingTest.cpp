/*
 * Drives the scheduler, its proxies, the object pool and the child helper from scripts, with time
 * moved by hand. Script callbacks append a letter to a global log, so the order and number of
 * calls can be read from one string. Templates come from a stub loader that knows the path
 * "Bullet" and returns null for others, which lets the same tests cover missing templates.
 */
#include "core/pools/TemplateLoader.h"
#include "core/scheduling/Scheduler.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/Time.h"
#include "lua/Class.h"
#include "lua/ScriptFixture.h"
#include "scriptapi/bindings/core/Lua_Dorva_Disposable.h"
#include "scriptapi/bindings/core/Lua_Dorva_GameObjectPool.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler.h"
#include "scriptapi/bindings/core/Lua_Dorva_Scheduler_Proxy.h"
#include "scriptapi/bindings/core/Lua_GameObjectUtil.h"

#include <memory>

using namespace Orrin;

namespace {

class CoreBindingTest : public Testing::ScriptFixture {
protected:
    CoreBindingTest() {
        // Steps of one or two seconds are far longer than a normal frame; the high limit keeps
        // them from being cut short.
        Time::setMaximumDeltaTime(1e9f);
        Lua::Class<Object>(L, "Orrin.Object").Property("name", &Object::name, &Object::setName);
        Lua::Class<SceneObject, Object>(L, "Orrin.SceneObject")
            .Constructor<std::string>()
            .Property(
                "parentName", +[](SceneObject& o) {
                    // An object at the root has no parent, so the script gets an empty string
                    // instead of an error.
                    Transform* parent = o.transform().parent();
                    return parent ? parent->sceneObject().name() : std::string();
                });
        Dorva::Lua_Dorva_Scheduler::reg(L);
        Dorva::Lua_Dorva_Scheduler_Proxy::reg(L);
        Dorva::Lua_Dorva_Disposable::reg(L);
        Dorva::Lua_Dorva_GameObjectPool::reg(L);
        Dorva::Lua_GameObjectUtil::reg(L);
        // The member initializer of m_templates has already run when this body starts, so the
        // scene is there to hold the template.
        auto* bullet = new SceneObject("Bullet", *m_templates);
        Dorva::TemplateLoader::Set(
            [bullet](const std::string& path) { return path == "Bullet" ? bullet : nullptr; },
            nullptr);
        Run("S = Dorva.Scheduler; log = ''; note = function(s) return function() log = log .. s "
            "end end");
    }
    ~CoreBindingTest() override { m_templates->DestroyAll(); }

    void Step(double seconds) {
        Time::SetStepped(seconds);
        Time::BeginFrame();
        Frames(1, seconds);
    }

private:
    std::unique_ptr<Scene> m_templates =
        std::make_unique<Scene>("templates", Scene::Kind::Template);
};

}  // namespace

// After one second d has run, c has timed out and b, due each 0.5 s, has run twice. Two more
// seconds bring d again, a's first run at 3 s and four runs of b. Registering c a second time
// returns the existing id and keeps the first delay, as c still fires at 1 s and not at 5.
TEST_F(CoreBindingTest, ScriptsReachEveryFormOfTheScheduler) {
    Run("a = note('a'); b = note('b'); c = note('c'); d = note('d'); u = note('u')"
        "ida = S.Interval(a, 1, 3, 2)"    // first run after 3 s, three times
        "idb = S.Interval(b, 0.5, true)"  // unscaled, without end
        "idc = S.Timeout(c, 1)"
        "idd = S.Update(d, 2)"
        "same = S.Timeout(c, 5) == idc");
    EXPECT_TRUE(Eval<bool>("same"));
    EXPECT_TRUE(Eval<bool>("math.type(ida) == 'integer' and ida > 0"));
    Step(1.0);
    EXPECT_EQ(Eval<std::string>("log"), "dcbb");
    Step(2.0);
    EXPECT_EQ(Eval<std::string>("log"), "dcbbdabbbb");
    // A task can be removed by id or by its callback; a second removal of the same task reports
    // false.
    Run("ok, left = S.Remove(idb); again = S.Remove(idb); gone = S.Remove(a); none = S.Remove(a)");
    EXPECT_TRUE(Eval<bool>("ok and left == 0 and again == false and gone and not none"));
    Run("S.Update(u); S.RemoveAll()");
    Step(1.0);
    EXPECT_EQ(Eval<std::string>("log"), "dcbbdabbbb");
    EXPECT_NE(ErrorOf("S.Update(nil)").find("action"), std::string::npos);
}

TEST_F(CoreBindingTest, ProxiesFromScripts) {
    Run("p = S.Proxy.Get(); mine = note('m'); theirs = note('t')"
        "p:Interval(mine, 0.5); S.Interval(theirs, 0.5)"
        "S.Proxy.Release(p)");
    // The released proxy took its own interval with it, while the one registered directly on the
    // scheduler still fires.
    Step(0.5);
    EXPECT_EQ(Eval<std::string>("log"), "t");
    Run("q = S.Proxy.Get(); id = q:Timeout(mine, 1); ok, left = q:Remove(id)");
    EXPECT_TRUE(Eval<bool>("ok and left == 0"));
    EXPECT_TRUE(Eval<bool>("q:Remove(theirs) == true"));  // known callback, not its own
    // The task for mine was already removed by its id, so the callback is no longer known.
    EXPECT_TRUE(Eval<bool>("q:Remove(mine) == false"));
}

TEST_F(CoreBindingTest, PoolsAndChildrenFromScripts) {
    // The returned object is handed out again rather than copied anew. The second borrow passes no
    // callback, so resets stays at 1.
    Run("pool = Dorva.GameObjectPool('fx'); resets = 0"
        "go = pool:BorrowObject('Bullet', function(o) resets = resets + 1 end)"
        "pool:ReturnObject(go); again = pool:BorrowObject('Bullet')");
    EXPECT_TRUE(Eval<bool>("again == go and resets == 1"));
    EXPECT_EQ(Eval<std::string>("again.parentName"), "#GOP#fx");
    // A missing template is an error that names the path when borrowing, but AddChild below
    // answers nil.
    EXPECT_NE(ErrorOf("pool:BorrowObject('Missing')").find("Missing"), std::string::npos);
    // Disposing twice must be harmless.
    Run("pool:Dispose(); pool:Dispose()");

    Run("parent = Orrin.SceneObject('list'); child = GameObjectUtil.AddChild(parent, 'Bullet')"
        "nothing = GameObjectUtil.AddChild(parent, 'Missing')");
    EXPECT_EQ(Eval<std::string>("child.name"), "Bullet");
    EXPECT_EQ(Eval<std::string>("child.parentName"), "list");
    EXPECT_TRUE(Eval<bool>("nothing == nil"));
}
