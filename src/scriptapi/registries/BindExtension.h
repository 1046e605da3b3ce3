#pragma once
// The registry that runs after every class is bound and patches the instance tables of the
// transform, the rect transform, the scene object and the script-component base: scripts then
// place, turn and scale through plain numbers (`GetPosition` gives three, `SetLocalScale` takes
// three, `SetSizeDelta` two), and the transform's local vector properties and the rect
// transform's anchored position and size are gone.
//
// The accessors are plain native functions. A receiver that is missing, destroyed or of
// another class gives the two results `false` and the failure's text instead of numbers; a
// missing or non-number coordinate is a script error at once. On success they allocate nothing.
#include <vector>

struct lua_State;

namespace Lua {
struct ClassInfo;
}

namespace Dorva {

class BindExtension {
public:
    static constexpr int kNumber = 4;
    static std::vector<void (*)(lua_State*)> GetBindList();

    /// Stores `name` = `function` in the instance table of `cls` and of the subclasses that
    /// inherited the old member.
    static void AddMember(lua_State* state, const Lua::ClassInfo& cls, const char* name,
                          int (*function)(lua_State*));
    /// Removes `name` the same way.
    static void DelMember(lua_State* state, const Lua::ClassInfo& cls, const char* name);

    struct TransformExtension {
        enum class Property { Position, LocalPosition, EulerAngles, LocalEulerAngles, LocalScale };
        static void reg(lua_State* state);
        static int GetProperty(lua_State* state, Property property);
        static int SetProperty(lua_State* state, Property property);
    };

    struct RectTransformExtension {
        enum class Property { AnchoredPosition, AnchoredPosition3D, SizeDelta };
        static void reg(lua_State* state);
        static int GetProperty(lua_State* state, Property property);
        static int SetProperty(lua_State* state, Property property);
    };

    struct SceneObjectExtension {
        using Property = TransformExtension::Property;
        static void reg(lua_State* state);
        static int GetProperty(lua_State* state, Property property);
        static int SetProperty(lua_State* state, Property property);
    };

    struct ScriptComponentExtension {
        enum class Property {
            Position,
            LocalPosition,
            EulerAngles,
            LocalEulerAngles,
            LocalScale,
            AnchoredPosition,
            AnchoredPosition3D,
            SizeDelta,
        };
        static void reg(lua_State* state);
        static int GetProperty(lua_State* state, Property property);
        static int SetProperty(lua_State* state, Property property);
    };
};

}  // namespace Dorva
