#include "scriptapi/bindings/engine/Lua_Orrin_Matrix4x4.h"

#include "base/math/Quaternion.h"
#include "scriptapi/bindings/engine/ValueTypes.h"

namespace Dorva {

void Lua_Orrin_Matrix4x4::reg(lua_State* state) {
    using Orrin::Matrix4x4;
    using Orrin::Vector4;
    Lua::Class<Matrix4x4>(state, "Orrin.Matrix4x4")
        .Constructor<>()
        .StaticProperty("identity", &Matrix4x4::Identity)
        .StaticProperty("zero", &Matrix4x4::Zero)
        .Property("transpose", &Matrix4x4::transpose)
        .Property("inverse", &Matrix4x4::inverse)
        .Property("determinant", &Matrix4x4::determinant)
        .Property("isIdentity", &Matrix4x4::isIdentity)
        .Property("lossyScale", &Matrix4x4::lossyScale)
        .Property("rotation", &Matrix4x4::rotation)
        .Method(
            "getItem",
            +[](Matrix4x4& m, int index) { return static_cast<const Matrix4x4&>(m)[index]; })
        .Method(
            "getItem", +[](Matrix4x4& m, int row,
                           int column) { return static_cast<const Matrix4x4&>(m)(row, column); })
        .Method(
            "setItem", +[](Matrix4x4& m, int index, float value) { m[index] = value; })
        .Method(
            "setItem",
            +[](Matrix4x4& m, int row, int column, float value) { m(row, column) = value; })
        .Method("GetColumn", &Matrix4x4::GetColumn)
        .Method("GetRow", &Matrix4x4::GetRow)
        .Method("SetColumn", &Matrix4x4::SetColumn)
        .Method("SetRow", &Matrix4x4::SetRow)
        .Method("MultiplyPoint", &Matrix4x4::MultiplyPoint)
        .Method("MultiplyPoint3x4", &Matrix4x4::MultiplyPoint3x4)
        .Method("MultiplyVector", &Matrix4x4::MultiplyVector)
        .Static("Translate", &Matrix4x4::Translate)
        .Static("Rotate", &Matrix4x4::Rotate)
        .Static("Scale", &Matrix4x4::Scale)
        .Static("TRS", &Matrix4x4::TRS)
        .Static("Perspective", &Matrix4x4::Perspective)
        .Static("Ortho", &Matrix4x4::Ortho)
        .Static("LookAt", &Matrix4x4::LookAt)
        .Operator(
            "op_Multiply", +[](Matrix4x4 a, Matrix4x4 b) { return a * b; })
        .Operator(
            "op_Multiply", +[](Matrix4x4 a, Vector4 v) { return a * v; })
        .Operator(
            "op_Equality", +[](Matrix4x4 a, Matrix4x4 b) { return a == b; });
}

}  // namespace Dorva
