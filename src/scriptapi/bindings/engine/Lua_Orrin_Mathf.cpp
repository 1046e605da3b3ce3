#include "scriptapi/bindings/engine/Lua_Orrin_Mathf.h"

#include "base/math/Mathf.h"
#include "host/platform/Time.h"
#include "lua/Class.h"

#include <algorithm>
#include <cmath>

namespace Dorva {

namespace {
struct MathfClass {};

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    return Orrin::Mathf::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}
}  // namespace

void Lua_Orrin_Mathf::reg(lua_State* state) {
    namespace M = Orrin::Mathf;
    Lua::Class<MathfClass>(state, "Orrin.Mathf")
        .StaticProperty(
            "PI", +[] { return M::PI; })
        .StaticProperty(
            "Deg2Rad", +[] { return M::Deg2Rad; })
        .StaticProperty(
            "Rad2Deg", +[] { return M::Rad2Deg; })
        .StaticProperty(
            "Infinity", +[] { return M::Infinity; })
        .StaticProperty(
            "NegativeInfinity", +[] { return M::NegativeInfinity; })
        .StaticProperty(
            "Epsilon", +[] { return M::Epsilon; })
        .Static(
            "Abs", +[](float v) { return std::fabs(v); })
        .Static(
            "Sqrt", +[](float v) { return std::sqrt(v); })
        .Static(
            "Sin", +[](float v) { return std::sin(v); })
        .Static(
            "Cos", +[](float v) { return std::cos(v); })
        .Static(
            "Tan", +[](float v) { return std::tan(v); })
        .Static(
            "Asin", +[](float v) { return std::asin(v); })
        .Static(
            "Acos", +[](float v) { return std::acos(v); })
        .Static(
            "Atan", +[](float v) { return std::atan(v); })
        .Static(
            "Atan2", +[](float y, float x) { return std::atan2(y, x); })
        .Static(
            "Pow", +[](float v, float p) { return std::pow(v, p); })
        .Static(
            "Exp", +[](float v) { return std::exp(v); })
        .Static(
            "Log", +[](float v) { return std::log(v); })
        .Static(
            "Log", +[](float v, float base) { return std::log(v) / std::log(base); })
        .Static(
            "Log10", +[](float v) { return std::log10(v); })
        .Static(
            "Floor", +[](float v) { return std::floor(v); })
        .Static(
            "Ceil", +[](float v) { return std::ceil(v); })
        .Static(
            "Min", +[](int a, int b) { return std::min(a, b); })
        .Static(
            "Min", +[](float a, float b) { return std::min(a, b); })
        .Static(
            "Max", +[](int a, int b) { return std::max(a, b); })
        .Static(
            "Max", +[](float a, float b) { return std::max(a, b); })
        .Static("Clamp", static_cast<int (*)(int, int, int)>(&M::Clamp))
        .Static("Clamp", static_cast<float (*)(float, float, float)>(&M::Clamp))
        .Static("Clamp01", &M::Clamp01)
        .Static("Lerp", &M::Lerp)
        .Static("LerpUnclamped", &M::LerpUnclamped)
        .Static("InverseLerp", &M::InverseLerp)
        .Static("LerpAngle", &M::LerpAngle)
        .Static("MoveTowards", &M::MoveTowards)
        .Static("MoveTowardsAngle", &M::MoveTowardsAngle)
        .Static("DeltaAngle", &M::DeltaAngle)
        .Static("Repeat", &M::Repeat)
        .Static("PingPong", &M::PingPong)
        .Static("SmoothStep", &M::SmoothStep)
        .Static(
            "SmoothDamp",
            +[](float current, float target, float& velocity, float smoothTime) {
                return SmoothDamp(current, target, velocity, smoothTime, M::Infinity,
                                  Orrin::Time::deltaTime());
            })
        .Static(
            "SmoothDamp",
            +[](float current, float target, float& velocity, float smoothTime, float maxSpeed) {
                return SmoothDamp(current, target, velocity, smoothTime, maxSpeed,
                                  Orrin::Time::deltaTime());
            })
        .Static("SmoothDamp", &SmoothDamp)
        .Static("Approximately", &M::Approximately)
        .Static("Sign", &M::Sign)
        .Static("Round", &M::Round)
        .Static("RoundToInt", &M::RoundToInt)
        .Static("FloorToInt", &M::FloorToInt)
        .Static("CeilToInt", &M::CeilToInt)
        .Static("IsPowerOfTwo", &M::IsPowerOfTwo)
        .Static("NextPowerOfTwo", &M::NextPowerOfTwo)
        .Static("ClosestPowerOfTwo", &M::ClosestPowerOfTwo)
        .Static("GammaToLinearSpace", &M::GammaToLinear)
        .Static("LinearToGammaSpace", &M::LinearToGamma);
}

}  // namespace Dorva
