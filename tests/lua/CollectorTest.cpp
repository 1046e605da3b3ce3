/*
 * Calls finalizers and index metamethods by hand with values they were not made for, as a script
 * with the debug library can. The handlers are taken from the metatables of an object, a value, a
 * shared list and a class, then applied to the other kinds and to a file handle. Afterwards the
 * values must be unchanged and still usable.
 */
#include "host/object/SceneObject.h"
#include "lua/Class.h"
#include "lua/ScriptFixture.h"

#include <gtest/gtest.h>

using namespace Orrin;

namespace {

class CollectorTest : public Testing::ScriptFixture {
protected:
    CollectorTest() {
        Lua::Class<Object>(L, "Orrin.Object").Property("name", &Object::name, &Object::setName);
        Lua::Class<SceneObject, Object>(L, "Orrin.SceneObject").Constructor<std::string>();
        Run("go = Orrin.SceneObject('a')");
    }
};

}  // namespace

TEST_F(CollectorTest, AStolenCollectorLeavesForeignAndOtherValuesAlone) {
    // The collectors of object, value and shared boxes, called by hand on values they do not
    // own: a file handle of the standard library and the boxes of the other kinds.
    Run("v = Orrin.Vector3(1, 2, 3); l = Orrin.ValueList(); l:Add(5)\n"
        "local object = debug.getmetatable(go).__gc\n"
        "local value = debug.getmetatable(Orrin.Vector3()).__gc\n"
        "local shared = debug.getmetatable(Orrin.ValueList()).__gc\n"
        "for _, target in ipairs({io.stderr, v, l}) do object(target) end\n"
        "for _, target in ipairs({io.stderr, go, l}) do value(target) end\n"
        "for _, target in ipairs({io.stderr, go, v}) do shared(target) end\n");
    EXPECT_TRUE(Eval<bool>("v.x == 1 and v.z == 3 and l:getItem(0) == 5 and go.name == 'a'"));
    EXPECT_TRUE(Eval<bool>("io.type(io.stderr) == 'file'"));
}

TEST_F(CollectorTest, StolenIndexersTakeAnyArguments) {
    // pcall absorbs whatever errors the bad arguments raise, so the loop reaches the last handler.
    // The call with 'name' and 'x' is a valid write for the object's __newindex, and the surplus
    // 'y' and 'z' are ignored; that is why the name ends as "x".
    Run("local own = debug.getmetatable(go)\n"
        "local class = debug.getmetatable(Orrin.SceneObject)\n"
        "for _, f in ipairs({own.__index, own.__newindex, class.__index, class.__newindex}) do\n"
        "  pcall(f) pcall(f, go) pcall(f, go, 'name', 'x', 'y', 'z')\n"
        "  pcall(f, io.stdout, 'k', 1) pcall(f, 5, 'k', 1) pcall(f, Orrin.SceneObject, nil, 1)\n"
        "end\n");
    EXPECT_EQ(Eval<std::string>("go.name"), "x");
}
