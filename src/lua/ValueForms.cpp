/*
 * Registers six native math classes with Lua so that scripts can build, read, combine and print
 * their values. A single entry point hands one Lua state to six helpers, and each helper opens a
 * Class binder on a dotted name and chains registrations onto it. Plain member pointers go in
 * where one signature is enough. Lambdas stand in where an overload must be picked, out parameters
 * adapted or text built, and the leading plus turns each into a function pointer whose parameter
 * types are explicit. No helper keeps state of its own; what they register belongs to the Lua
 * state passed in.
 */
#include "lua/ValueForms.h"

#include "base/math/Color.h"
#include "base/math/Quaternion.h"
#include "base/math/Rect.h"
#include "base/math/Vector.h"
#include "lua/Class.h"

#include <fmt/format.h>

namespace Lua {

namespace {

using Orrin::Color;
using Orrin::Quaternion;
using Orrin::Rect;
using Orrin::Vector2;
using Orrin::Vector3;
using Orrin::Vector4;

// Gives each component a fixed two decimals, so 0.5 becomes "0.50" and 2 becomes "2.00". The
// result is rounded and meant for reading: 1.001 and 1.002 both give "1.00" although the operators
// see them as different. A tiny negative keeps its sign, so -0.001 gives "-0.00". The ToString
// bindings of the vectors, Quaternion and Rect share it, so a change here alters all their output.
std::string Text(float v) {
    return fmt::format("{:.2f}", v);
}

// Registers op_Multiply twice, with the vector first and with the scalar first, so that both v * 2
// and 2 * v have a matching signature. The operators take their operands by value and return a new
// result, while Set and ToString take a reference. Keep a new function in the form that fits: one
// that must change the vector needs the reference, or it would alter only its own copy.
void BindVector2(lua_State* L) {
    Class<Vector2>(L, "Orrin.Vector2")
        .Constructor<>()
        .Constructor<float, float>()
        .Field("x", &Vector2::x)
        .Field("y", &Vector2::y)
        .Property("magnitude", &Vector2::magnitude)
        .Property("sqrMagnitude", &Vector2::sqrMagnitude)
        .Property("normalized", &Vector2::normalized)
        .Method("Normalize", &Vector2::Normalize)
        .Method(
            "Set",
            +[](Vector2& v, float x, float y) {
                // Replaces the whole vector through the reference parameter, so both components
                // change in one step and the change reaches the object the binder passed in.
                v = {x, y};
            })
        .Method(
            "ToString", +[](Vector2& v) { return fmt::format("({}, {})", Text(v.x), Text(v.y)); })
        .StaticProperty("zero", &Vector2::Zero)
        .StaticProperty("one", &Vector2::One)
        .StaticProperty("up", &Vector2::Up)
        .StaticProperty("down", &Vector2::Down)
        .StaticProperty("left", &Vector2::Left)
        .StaticProperty("right", &Vector2::Right)
        .Static("Dot", &Vector2::Dot)
        .Static("Distance", &Vector2::Distance)
        .Static("Scale", &Vector2::Scale)
        .Static("Min", &Vector2::Min)
        .Static("Max", &Vector2::Max)
        .Static("Lerp", &Vector2::Lerp)
        .Static("LerpUnclamped", &Vector2::LerpUnclamped)
        .Static("MoveTowards", &Vector2::MoveTowards)
        .Static("Angle", &Vector2::Angle)
        .Operator(
            "op_Addition", +[](Vector2 a, Vector2 b) { return a + b; })
        .Operator(
            "op_Subtraction", +[](Vector2 a, Vector2 b) { return a - b; })
        .Operator(
            "op_Multiply", +[](Vector2 a, float s) { return a * s; })
        .Operator(
            "op_Multiply", +[](float s, Vector2 a) { return a * s; })
        .Operator(
            "op_Division", +[](Vector2 a, float s) { return a / s; })
        .Operator(
            "op_UnaryNegation", +[](Vector2 a) { return -a; })
        .Operator(
            "op_Equality", +[](Vector2 a, Vector2 b) { return a == b; });
}

// Accepts two or three floats in its constructors, so a script may leave out z and let the native
// two-float constructor decide it; Set has no such short form and takes all three. Multiplication
// is registered with the scalar on either side, as for Vector2. The statics add operations that
// need a third axis, such as Cross and SignedAngle.
void BindVector3(lua_State* L) {
    Class<Vector3>(L, "Orrin.Vector3")
        .Constructor<>()
        .Constructor<float, float>()
        .Constructor<float, float, float>()
        .Field("x", &Vector3::x)
        .Field("y", &Vector3::y)
        .Field("z", &Vector3::z)
        .Property("magnitude", &Vector3::magnitude)
        .Property("sqrMagnitude", &Vector3::sqrMagnitude)
        .Property("normalized", &Vector3::normalized)
        .Method("Normalize", &Vector3::Normalize)
        .Method(
            "Set",
            +[](Vector3& v, float x, float y, float z) {
                v = {x, y, z};
            })
        .Method(
            "ToString",
            +[](Vector3& v) {
                return fmt::format("({}, {}, {})", Text(v.x), Text(v.y), Text(v.z));
            })
        .StaticProperty("zero", &Vector3::Zero)
        .StaticProperty("one", &Vector3::One)
        .StaticProperty("up", &Vector3::Up)
        .StaticProperty("down", &Vector3::Down)
        .StaticProperty("left", &Vector3::Left)
        .StaticProperty("right", &Vector3::Right)
        .StaticProperty("forward", &Vector3::Forward)
        .StaticProperty("back", &Vector3::Back)
        .Static("Dot", &Vector3::Dot)
        .Static("Cross", &Vector3::Cross)
        .Static("Distance", &Vector3::Distance)
        .Static("Scale", &Vector3::Scale)
        .Static("Min", &Vector3::Min)
        .Static("Max", &Vector3::Max)
        .Static("Lerp", &Vector3::Lerp)
        .Static("LerpUnclamped", &Vector3::LerpUnclamped)
        .Static("MoveTowards", &Vector3::MoveTowards)
        .Static("ClampMagnitude", &Vector3::ClampMagnitude)
        .Static("Project", &Vector3::Project)
        .Static("ProjectOnPlane", &Vector3::ProjectOnPlane)
        .Static("Reflect", &Vector3::Reflect)
        .Static("Angle", &Vector3::Angle)
        .Static("SignedAngle", &Vector3::SignedAngle)
        .Operator(
            "op_Addition", +[](Vector3 a, Vector3 b) { return a + b; })
        .Operator(
            "op_Subtraction", +[](Vector3 a, Vector3 b) { return a - b; })
        .Operator(
            "op_Multiply", +[](Vector3 a, float s) { return a * s; })
        .Operator(
            "op_Multiply", +[](float s, Vector3 a) { return a * s; })
        .Operator(
            "op_Division", +[](Vector3 a, float s) { return a / s; })
        .Operator(
            "op_UnaryNegation", +[](Vector3 a) { return -a; })
        .Operator(
            "op_Equality", +[](Vector3 a, Vector3 b) { return a == b; });
}

// Exposes construction, fields, text and arithmetic, without the length properties or named
// constants of the smaller vectors. Its op_Multiply takes the vector first and the scalar second.
void BindVector4(lua_State* L) {
    Class<Vector4>(L, "Orrin.Vector4")
        .Constructor<>()
        .Constructor<float, float, float, float>()
        .Field("x", &Vector4::x)
        .Field("y", &Vector4::y)
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w)
        .Method(
            "ToString",
            +[](Vector4& v) {
                return fmt::format("({}, {}, {}, {})", Text(v.x), Text(v.y), Text(v.z), Text(v.w));
            })
        .Operator(
            "op_Addition", +[](Vector4 a, Vector4 b) { return a + b; })
        .Operator(
            "op_Subtraction", +[](Vector4 a, Vector4 b) { return a - b; })
        .Operator(
            "op_Multiply", +[](Vector4 a, float s) { return a * s; })
        .Operator(
            "op_Division", +[](Vector4 a, float s) { return a / s; })
        .Operator(
            "op_UnaryNegation", +[](Vector4 a) { return -a; })
        .Operator(
            "op_Equality", +[](Vector4 a, Vector4 b) { return a == b; });
}

// Uses lambdas for Euler and LookRotation because each name is registered with two argument lists,
// and a bare function name could not say which overload is meant. Euler takes three floats or one
// Vector3; LookRotation takes a forward direction alone or with an up direction. op_Multiply is
// told apart by its right operand: a Quaternion is combined with the left one, while a Vector3
// goes through the quaternion-vector product. Operand order matters, since quaternion
// multiplication is not commutative.
void BindQuaternion(lua_State* L) {
    Class<Quaternion>(L, "Orrin.Quaternion")
        .Constructor<>()
        .Constructor<float, float, float, float>()
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w)
        .Property("eulerAngles", &Quaternion::eulerAngles)
        .Property("normalized", &Quaternion::normalized)
        .Method(
            "ToString",
            +[](Quaternion& q) {
                return fmt::format("({}, {}, {}, {})", Text(q.x), Text(q.y), Text(q.z), Text(q.w));
            })
        .StaticProperty("identity", &Quaternion::Identity)
        .Static(
            "Euler", +[](float x, float y, float z) { return Quaternion::Euler(x, y, z); })
        .Static(
            "Euler", +[](Vector3 angles) { return Quaternion::Euler(angles); })
        .Static("AngleAxis", &Quaternion::AngleAxis)
        .Static(
            "LookRotation", +[](Vector3 forward) { return Quaternion::LookRotation(forward); })
        .Static(
            "LookRotation",
            +[](Vector3 forward, Vector3 up) { return Quaternion::LookRotation(forward, up); })
        .Static("FromToRotation", &Quaternion::FromToRotation)
        .Static("Inverse", &Quaternion::Inverse)
        .Static("Angle", &Quaternion::Angle)
        .Static("Dot", &Quaternion::Dot)
        .Static("Slerp", &Quaternion::Slerp)
        .Static("Lerp", &Quaternion::Lerp)
        .Static("RotateTowards", &Quaternion::RotateTowards)
        .Operator(
            "op_Multiply", +[](Quaternion a, Quaternion b) { return a * b; })
        .Operator(
            "op_Multiply", +[](Quaternion q, Vector3 v) { return q * v; })
        .Operator(
            "op_Equality", +[](Quaternion a, Quaternion b) { return a == b; });
}

// Wraps RGBToHSV so that its three reference results land in Out parameters, through which the
// binder can give them to the script. The HSVToRGB lambda fixes the call to three floats. Both
// spellings, gray and grey, are registered, each from its own native function. op_Multiply accepts
// a scalar or another Color on the right, and the binder has to choose by the type of that
// operand.
void BindColor(lua_State* L) {
    Class<Color>(L, "Orrin.Color")
        .Constructor<>()
        .Constructor<float, float, float>()
        .Constructor<float, float, float, float>()
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .Method(
            "ToString",
            +[](Color& c) {
                // Formats the channels directly with three decimals instead of going through Text,
                // so red 1, green 0.5, blue 0 and alpha 1 print as "RGBA(1.000, 0.500, 0.000,
                // 1.000)".
                return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
            })
        .StaticProperty("white", &Color::White)
        .StaticProperty("black", &Color::Black)
        .StaticProperty("clear", &Color::Clear)
        .StaticProperty("red", &Color::Red)
        .StaticProperty("green", &Color::Green)
        .StaticProperty("blue", &Color::Blue)
        .StaticProperty("yellow", &Color::Yellow)
        .StaticProperty("cyan", &Color::Cyan)
        .StaticProperty("magenta", &Color::Magenta)
        .StaticProperty("gray", &Color::Gray)
        .StaticProperty("grey", &Color::Grey)
        .Static("Lerp", &Color::Lerp)
        .Static("LerpUnclamped", &Color::LerpUnclamped)
        .Static(
            "HSVToRGB", +[](float h, float s, float v) { return Color::HSVToRGB(h, s, v); })
        .Static(
            "RGBToHSV", +[](Color c, Out<float>& h, Out<float>& s,
                            Out<float>& v) { Color::RGBToHSV(c, h.value, s.value, v.value); })
        .Operator(
            "op_Addition", +[](Color a, Color b) { return a + b; })
        .Operator(
            "op_Subtraction", +[](Color a, Color b) { return a - b; })
        .Operator(
            "op_Multiply", +[](Color a, float s) { return a * s; })
        .Operator(
            "op_Multiply",
            +[](Color a, Color b) {
                // Multiplies channel by channel, alpha included. For example (1, 0.5, 0, 1) times
                // (0.5, 0.5, 1, 0.5) gives (0.5, 0.25, 0, 0.5). Nothing is clamped, so channels
                // above 1 can grow further.
                return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
            })
        .Operator(
            "op_Division", +[](Color a, float s) { return a / s; })
        .Operator(
            "op_Equality", +[](Color a, Color b) { return a == b; });
}

// Fields hold the stored position and extent; the edges, center, size and position are registered
// as properties on top of them.
void BindRect(lua_State* L) {
    Class<Rect>(L, "Orrin.Rect")
        .Constructor<>()
        .Constructor(+[](float x, float y, float width, float height) {
            // Builds the value in a factory function, where the other classes name constructor
            // argument types. The braces follow the order x, y, width, height, so the last two are
            // extents and not the far corner.
            return Rect{x, y, width, height};
        })
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .Property("xMin", &Rect::xMin)
        .Property("yMin", &Rect::yMin)
        .Property("xMax", &Rect::xMax)
        .Property("yMax", &Rect::yMax)
        .Property("center", &Rect::center)
        .Property("size", &Rect::size)
        .Property("position", &Rect::position)
        .Method("Contains", &Rect::Contains)
        .Method(
            "ToString",
            +[](Rect& r) {
                // Labels each number, as in "(x:1.00, y:2.00, width:3.00, height:4.00)".
                return fmt::format("(x:{}, y:{}, width:{}, height:{})", Text(r.x), Text(r.y),
                                   Text(r.width), Text(r.height));
            })
        .Operator(
            "op_Equality", +[](Rect a, Rect b) {
                // Compares the four stored numbers exactly, without a tolerance. Two rectangles
                // that print alike can still differ, and a NaN in one field makes a rectangle
                // unequal even to itself. The area covered does not count: (0, 0, 2, 2) and (2, 2,
                // -2, -2) span the same square but compare unequal.
                return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
            });
}

}  // namespace

// Must run on a state before vectors, quaternions or colours pass between native code and its
// scripts, because ToValue recognises those userdata by comparing their class with the one bound
// on that state.
void BindValueForms(lua_State* state) {
    BindVector2(state);
    BindVector3(state);
    BindVector4(state);
    BindQuaternion(state);
    BindColor(state);
    // Rect has no branch of its own in PushValue or ToValue, unlike the five classes bound before
    // it.
    BindRect(state);
}

}  // namespace Lua
