// The scripts' utility facade in a running client: hierarchy walks, activation, tags, scenes,
// the UI 3D root, script data, digests, calls by name and the device.
#include "core/framework/UI3dObjRoot.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/platform/DeviceInfo.h"
#include "host/platform/Vibration.h"
#include "host/scene/Scenes.h"
#include "lua/Stack.h"
#include "support/ClientFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Dorva {
namespace {

// Starts a client with two script data files and offers Object, which builds a hierarchy that C++
// and Lua can both reach by name.
class UtilScriptTest : public Testing::ClientFixture {
protected:
    void SetUp() override {
        // The Windows line ends and the blank line matter to the test that splits this text into
        // lines.
        AddFile("Lua/Data/notes.txt", "first\r\nsecond\r\n\r\nlast\r\n");
        AddFile("Lua/Notes/tiny.txt", "abcd");
        Boot();
        StartScripts();
    }

    /// A new object under `parent`, also as the script global of its name.
    Orrin::SceneObject& Object(const char* name, Orrin::SceneObject* parent = nullptr) {
        // The name also becomes a global that scripts write bare, so it has to be a valid Lua
        // identifier; a second object of the same name would replace the first in that global.
        auto* object = new Orrin::SceneObject(name);
        if (parent != nullptr) {
            object->transform().SetParent(&parent->transform(), false);
        }
        lua_State* L = client->script();
        Lua::Convert<Orrin::SceneObject*>::Push(L, object);
        lua_setglobal(L, name);
        return *object;
    }
};

TEST_F(UtilScriptTest, HierarchyWalksSkipWhatIsSwitchedOffWhereTheyShould) {
    // root { a { deep, off { under } }, deep2 }
    Orrin::SceneObject& root = Object("root");
    Orrin::SceneObject& a = Object("a", &root);
    Object("deep", &a);
    Orrin::SceneObject& off = Object("off", &a);
    Object("under", &off);
    Object("deep2", &root);
    // Switched off last, so that under is inactive only through its parent.
    off.SetActive(false);
    // pairs visits keys in no fixed order, so the names are sorted before they are compared. The
    // false given to SetTag leaves out what is switched off, while SetLayerAll has no such choice.
    Lua("U = Util; t = root.transform\n"
        "map = {}; U.GetTransformMap(t, map)\n"
        "mapped = {}; for k in pairs(map) do mapped[#mapped + 1] = k end; table.sort(mapped)\n"
        "U.SetTag(root, 'Hero', false); U.SetLayerAll(t, 5)");
    struct Case {
        const char* expression;
        const char* expected;
    };
    // The map and the tags pass over off and what lies below it, while the name search and the
    // layers reach under. The search by part of a name gives deep2, although deep also contains
    // 'eep' and comes earlier depth first. GetGameObjectActive answers 0 for active and 1 for
    // inactive. Vec2Rotate takes cosine and sine: with 0 and 1 it makes a clockwise quarter turn,
    // from (1, 0) to (0, -1).
    const Case cases[] = {
        {"U.FindChildByName(t, 'under').name", "under"},    // found below an inactive child
        {"U.FindChildByName(t, 'deep2').name", "deep2"},    // depth first: a's subtree before it
        {"tostring(U.FindChildByName(t, 'root'))", "nil"},  // root itself is not searched
        {"U.GetChildByPartName(t, 'eep').name", "deep2"},
        {"#U.GetTrChilds(t)", "2"},
        {"table.concat(mapped, ',')", "a,deep,deep2,root"},
        {"under.tag .. ' ' .. root.tag .. ' ' .. deep.tag", "Untagged Hero Hero"},
        {"under.layer .. ' ' .. deep2.layer", "5 5"},
        {"U.GetGameObjectActive(root) .. U.GetGameObjectActive(off)", "01"},
        {"tostring(U.IsTransformNull(t)) .. tostring(U.IsGameObjectNull(nil))", "falsetrue"},
        {"U.Vec2Rotate(Orrin.Vector2(1, 0), 0, 1).y", "-1.0"},
        {"U.Vec2Rotate(Orrin.Vector2(0, 1), 0, 1).x", "1.0"},
        {"tostring(U.IsInStringArrays('b', {'a', 'b'})) .. tostring(U.IsInStringArrays('b', {}))",
         "truefalse"},
        {"U.GetPlatform() .. tostring(U.IsEditor()) .. tostring(U.IsEidtorOsx())",
         "Androidfalsefalse"},
        {"tostring(Util() ~= nil) .. Util.COMPAIR_SCALE", "true1000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
    }

    // These two calls log a null argument and go on, whereas FindChildByName at the end of the
    // test raises an error for it.
    ExpectLogged("Error : this Transform is null");
    ExpectLogged("Error Set Componet active is null!");
    Lua("assert(U.GetTrChilds(nil) == nil); U.SetComponetActive(nil, true)\n"
        "U.SetChildsActive(t, false); U.SetMultiComponetActive(true, a.transform, nil)\n"
        "U.DestroyGameObject(deep2)");
    // SetChildsActive switched both children off and the next call switched a on again. deep2 can
    // still be read, because its destruction waits for the frame below.
    EXPECT_EQ(Eval("tostring(a.activeSelf) .. tostring(deep2.activeSelf)"), "truefalse");
    Frames(1);
    // A destroyed object gives -1, a third answer beside 0 for active and 1 for inactive.
    EXPECT_EQ(Eval("U.GetGameObjectActive(deep2)"), "-1");
    EXPECT_NE(Eval("select(2, pcall(U.FindChildByName, nil, 'x'))").find("root"),
              std::string::npos);
}

TEST_F(UtilScriptTest, ADestroyedParentOrRootCountsAsMissing) {
    Orrin::SceneObject& holder = Object("holder");
    Object("kid", &holder);
    Object("gone");
    // The transform is kept in a global before its object goes, so the script later holds a
    // reference that is not plain nil but leads to a destroyed object.
    Lua("goneT = gone.transform; Orrin.Object.Destroy(gone)");
    Frames(1);
    Lua("Util.SetParent(kid.transform, goneT, false)");
    EXPECT_EQ(Eval("tostring(kid.transform.parent)"), "nil");  // made a root
    EXPECT_EQ(Eval("tostring(Util.GetChildByPartName(goneT, 'k'))"), "nil");
    // A destroyed child, unlike a destroyed parent, is an error, and its message names the
    // argument.
    EXPECT_NE(Eval("select(2, pcall(Util.SetParent, goneT, kid.transform, false))").find("child"),
              std::string::npos);
}

TEST_F(UtilScriptTest, SceneRootsSwitchByNameAndTheSceneBecomesActiveOnlyWhenUsed) {
    Orrin::Scene& scene = Orrin::Scenes::CreateScene("Extra");
    // Both objects are made directly in the new scene, which is not the active one.
    auto* first = new Orrin::SceneObject("A", scene);
    auto* second = new Orrin::SceneObject("B", scene);
    // The flag applies to the listed roots: A is switched off while B, which is not listed, keeps
    // its state. With false the active scene does not change either.
    Lua("Util.SetSceneActive('Extra', false, {'A'})");
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_NE(&Orrin::Scenes::GetActiveScene(), &scene);
    // With true the listed root is switched on and the scene is made the active one as well.
    Lua("Util.SetSceneActive('Extra', true, {'A'})");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(&Orrin::Scenes::GetActiveScene(), &scene);
    EXPECT_NE(Eval("select(2, pcall(Util.SetSceneActive, 'Nowhere'))").find("Nowhere"),
              std::string::npos);
    Lua("Util.UnLoadSceneName('Extra')");
    EXPECT_EQ(Orrin::Scenes::GetSceneByName("Extra"), nullptr);
}

TEST_F(UtilScriptTest, ObjectsJoinTheUIRootThatWokeLast) {
    // Made before any UI root exists, so the first attempt to add it can only be logged.
    Object("model");
    ExpectLogged("Error : UI3dObjRoot is null in add obj name : model");
    ExpectLogged("Error : Get obj to UI3dObjRoot is null");
    Lua("Util.AddUI3dObj(model); assert(Util.GetUI3dObjRoot() == nil)");
    Orrin::SceneObject& holder = Object("holder");
    holder.transform().setPosition({5, 0, 0});
    // Adding the component wakes it, and from then on the utility calls find it as the current
    // root.
    auto& root = holder.AddComponent<UI3dObjRoot>();
    Orrin::SceneObject& model = *Orrin::SceneObject::Find("model");
    model.transform().setPosition({1, 2, 3});
    Lua("Util.AddUI3dObj(model)");
    EXPECT_EQ(Eval("Util.GetUI3dObj('model') == model"), "true");
    EXPECT_EQ(model.transform().parent(), &holder.transform());
    EXPECT_FLOAT_EQ(model.transform().position().x, 1);  // its world placement stays
    // The holder stands at x = 5, so a world position of 1 is 1 - 5 = -4 below it.
    EXPECT_FLOAT_EQ(model.transform().localPosition().x, -4);
    ExpectLogged("Error : Not find obj name : ghost in Ui3dObjRoot");
    EXPECT_EQ(Eval("tostring(Util.GetUI3dObj('ghost'))"), "nil");
    root.Destory();
    // The root gives up its place at once; no frame runs in between.
    EXPECT_EQ(UI3dObjRoot::s_instance(), nullptr);
}

TEST_F(UtilScriptTest, ObjectsAreMadeCopiedFollowedAndOrdered) {
    // One script sets up all the cases below, so its order counts. The image gets its values
    // before it is cloned, and LoadSprite runs on the copy afterwards, replacing the cloned sprite
    // name 'old' with 'icon'.
    Lua("panel = Orrin.SceneObject('panel'); img = panel:AddComponent(Dorva.UIImage)\n"
        "img.color = Orrin.Color(1, 0, 0, 1); img.spriteName = 'old'\n"
        "child = Util.AddChild(img, nil)\n"
        "copy = Util.DeepCloneComponent(Dorva.UIImage, panel.transform, child.transform)\n"
        // A base type read from a subclass's component copies the base's fields only: the
        // subclass's own have no room in the plain component that is made.
        "plain = Orrin.SceneObject('plain')\n"
        "base = Util.DeepCloneComponent(Orrin.UI.Image, panel.transform, plain.transform)\n"
        "Util.LoadSprite(copy, 'Atlas/Missing', 'icon')\n"
        "Util.SetUIOrder(child.transform, 7); canvas = child:GetComponent(Orrin.UI.Canvas)\n"
        "target = Orrin.SceneObject('target'); target.transform.position = Orrin.Vector3(4, 5, 6)\n"
        "follower = Orrin.SceneObject('follower')\n"
        "Util.SetFollowPosition(follower.transform, target.transform)");
    struct Case {
        const char* expression;
        const char* expected;
    };
    // Without a template, AddChild makes a plain object named GameObject below the image. The
    // atlas cannot be found, so it is nil while the sprite name is set all the same. After
    // SetUIOrder the child has a canvas that overrides sorting with the given order.
    const Case cases[] = {
        {"child.name .. ' ' .. tostring(child.transform.parent == panel.transform)",
         "GameObject true"},
        {"child.transform:GetType() == Orrin.RectTransform", "true"},  // as its parent's
        {"copy.color.r .. ' ' .. copy.color.g", "1.0 0.0"},
        {"tostring(base:GetType() == Orrin.UI.Image) .. ' ' .. base.color.r", "true 1.0"},
        {"tostring(plain:GetComponent(Dorva.UIImage))", "nil"},
        {"tostring(copy.atlas) .. ' ' .. copy.spriteName", "nil icon"},
        {"tostring(canvas.overrideSorting) .. ' ' .. canvas.sortingOrder", "true 7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
    }
    // Following is done by the frames, so the position is read only after one has run.
    Frames(1);
    EXPECT_EQ(Eval("follower.transform.position.y"), "5.0");
    // This message belongs to the LoadSprite call in the script above, the next one to the call
    // with nil below.
    ExpectLogged("LoadAsset null :Assets/ResourcesAB/Atlas/Missing");
    ExpectLogged("设置要跟随位置的目标为空");
    Lua("Util.SetFollowPosition(nil, target.transform)");
}

TEST_F(UtilScriptTest, ScriptDataAndDigests) {
    Lua("lines = Util.LoadDescText('Data/notes.txt')\n"
        "tiny = Util.LoadBytes('Notes/tiny.txt')\n"
        "missing = Util.LoadDescText('Missing')");
    // The line ends are removed completely, the blank line stays as an empty entry, and the line
    // end after 'last' adds no further entry.
    EXPECT_EQ(Eval("table.concat(lines, '|')"), "first|second||last");
    // Missing text gives an empty table, not nil, so a script can loop over it without a test.
    EXPECT_EQ(Eval("tostring(tiny) .. #missing"), "nil0");
    int logged = 0;
    // Each comparison adds 0 or 1. The two messages show that the name looked up has .bytes
    // appended, also after an extension that is already there.
    for (const std::string& line : lines()) {
        logged += line == "LoadDescText ok:Lua/Notes/tiny.txt.bytes" ||
                  line == "LoadDescText error: Lua/Missing.bytes";
    }
    EXPECT_EQ(logged, 2);

    struct Case {
        const char* expression;
        const char* expected;
    };
    // Of two lines with the same mark the later one counts, so the index digest is abc and not x.
    // Lines are split at the line feed alone, which leaves the carriage return in the patch
    // digest. Text without the mark gives nil, as does nil itself.
    const Case cases[] = {
        {"Util.Md5Sum('')", "d41d8cd98f00b204e9800998ecf8427e"},
        {"Util.Md5Sum('abc')", "900150983cd24fb0d6963f7d28e17f72"},
        {"Util.GetIndexMd5('#indexmd5,x\\n#indexmd5,abc\\n#patchmd5,p1')", "abc"},
        {"Util.GetPatchMd5('#indexmd5,x\\n#patchmd5,p1\\r\\n')", "p1\r"},
        {"tostring(Util.GetIndexMd5('nothing here'))", "nil"},
        {"tostring(Util.GetIndexMd5(nil))", "nil"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
    }

    std::filesystem::path file = gameFolder / "plain.txt";
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before the script reads it.
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBFhi";
    Lua("text = Util.GetFile('" + file.string() + "'); none = Util.GetFile('" + file.string() +
        ".no')");
    // Three bytes of the mark and two of 'hi' make five; a missing file gives nil.
    EXPECT_EQ(Eval("#text .. tostring(none)"), "5nil");  // the mark stays in the text
}

TEST_F(UtilScriptTest, CallsReachGlobalTablesByName) {
    // The table's entries become separate arguments, so Open receives 'x' and 7 and joins them to
    // x7.
    Lua("Shop = {Open = function(a, b) opened = a .. b end}\n"
        "Util.CallLuaMethod('Shop', 'Open', {'x', 7})");
    EXPECT_EQ(Eval("opened"), "x7");
    // An unknown table and a known table without the function both raise an error.
    for (const char* call :
         {"Util.CallLuaMethod('Nobody', 'Open', {})", "Util.CallLuaMethod('Shop', 'Close', {})"}) {
        Lua(std::string("ok = pcall(function() ") + call + " end)");
        EXPECT_EQ(Eval("ok"), "false") << call;
    }
}

TEST_F(UtilScriptTest, TheDeviceAsItsDescriptionHasIt) {
    // This is a copy, so a change to it has no effect until it is passed to Set.
    Orrin::DeviceDescription device = Orrin::DeviceInfo::current();
    device.deviceUniqueIdentifier = "id-42";
    device.batteryLevel = 0.5f;
    device.gravity.reset();
    Orrin::DeviceInfo::Set(device);
    EXPECT_EQ(Eval("Util.GetDeviceId() .. ' ' .. Util.GetBatteryLevel()"), "id-42 0.5");
    // Without a gravity reading both parts are 0.
    EXPECT_EQ(Eval("Util.GetGyroAttitude().x .. Util.GetGyroAttitude().y"), "0.00.0");
    device.gravity = Orrin::Vector3{0.25f, -1, 0};
    Orrin::DeviceInfo::Set(device);
    // The attitude's x and y are those of the gravity vector that was just set.
    EXPECT_EQ(Eval("Util.GetGyroAttitude().x .. ' ' .. Util.GetGyroAttitude().y"), "0.25 -1.0");
    EXPECT_EQ(Eval("tostring(Util.KeyBoardVisible())"), "false");
    // The count is kept for the whole process, so only its increase says anything about this test.
    int before = Orrin::Vibration::requests();
    Lua("Util.ShowPhoneVibrate(); Util.RuntimeGC(); Util.PauseEditor()");
    EXPECT_EQ(Orrin::Vibration::requests(), before + 1);
}

}  // namespace
}  // namespace Dorva
