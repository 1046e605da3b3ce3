/*
 * Reads and writes an animator's parameters by name or hash, and tests transitions against them.
 * The typed getters and setters go through Read and Write, which find the entry with
 * FindParameter; a missing parameter or one of another type logs a warning, reads as zero and
 * ignores writes. All kinds share one double value, with flags and triggers kept as 0 or 1. Holds
 * only tests a transition's conditions, while TakeTriggers clears the triggers they name, so
 * testing alone consumes nothing.
 */
#include "base/Error.h"
#include "host/animation/Animator.h"
#include "host/animation/AnimatorController.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace Orrin {

namespace {

// The kinds as plain ints, the form in which the functions below pass them and compare them with a
// parameter's stored type.
constexpr int Float = static_cast<int>(AnimatorControllerParameterType::Float);
constexpr int Int = static_cast<int>(AnimatorControllerParameterType::Int);
constexpr int Bool = static_cast<int>(AnimatorControllerParameterType::Bool);
constexpr int Trigger = static_cast<int>(AnimatorControllerParameterType::Trigger);

std::string_view KindName(int type) {
    switch (type) {
        case Float:
            return "float";
        case Int:
            return "integer";
        case Bool:
            return "bool";
        default:
            return "trigger";
    }
}

}  // namespace

int Animator::parameterCount() const {
    Sync();
    return static_cast<int>(m_parameters.size());
}

// Calls Sync before searching, so Read and Write need no call of their own. The text in `what`
// serves only the warning for a missing parameter; the overloads taking an id pass its digits.
int Animator::FindParameter(int hash, int type, std::string_view what) const {
    Sync();
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].hash != hash) {
            continue;
        }
        if (m_parameters[i].type == type) {
            return static_cast<int>(i);
        }
        Log::Warning(fmt::format("The animator of \"{}\" has a {} parameter \"{}\", not a {}",
                                 name(), KindName(m_parameters[i].type), m_parameters[i].name,
                                 KindName(type)));
        // The first entry with the hash decides: a wrong type ends the search instead of trying
        // later entries.
        return -1;
    }
    Log::Warning(fmt::format("The animator of \"{}\" has no parameter \"{}\"", name(), what));
    return -1;
}

double Animator::Read(int hash, int type, std::string_view what) const {
    int index = FindParameter(hash, type, what);
    // A double holds every 32-bit integer and every float exactly, so the casts in the getters
    // give back what was set.
    return index < 0 ? 0.0 : m_parameters[static_cast<std::size_t>(index)].value;
}

void Animator::Write(int hash, int type, double value, std::string_view what) {
    int index = FindParameter(hash, type, what);
    if (index >= 0) {
        m_parameters[static_cast<std::size_t>(index)].value = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(Read(StringToHash(name), Float, name));
}
float Animator::GetFloat(int id) const {
    return static_cast<float>(Read(id, Float, std::to_string(id)));
}
void Animator::SetFloat(std::string_view name, float value) {
    // Checked before Write, so a refused value leaves the parameter as it was. A NaN would fail
    // Greater, Less and Equals against any threshold, yet pass NotEqual.
    if (!std::isfinite(value)) {
        ThrowArgumentRange("value", "a finite number");
    }
    Write(StringToHash(name), Float, value, name);
}
void Animator::SetFloat(int id, float value) {
    if (!std::isfinite(value)) {
        ThrowArgumentRange("value", "a finite number");
    }
    Write(id, Float, value, std::to_string(id));
}

int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(Read(StringToHash(name), Int, name));
}
int Animator::GetInteger(int id) const {
    return static_cast<int>(Read(id, Int, std::to_string(id)));
}
void Animator::SetInteger(std::string_view name, int value) {
    Write(StringToHash(name), Int, value, name);
}
void Animator::SetInteger(int id, int value) {
    Write(id, Int, value, std::to_string(id));
}

bool Animator::GetBool(std::string_view name) const {
    return Read(StringToHash(name), Bool, name) != 0;
}
bool Animator::GetBool(int id) const {
    return Read(id, Bool, std::to_string(id)) != 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    Write(StringToHash(name), Bool, value ? 1 : 0, name);
}
void Animator::SetBool(int id, bool value) {
    Write(id, Bool, value ? 1 : 0, std::to_string(id));
}

// Setting a trigger again before it is cleared leaves it at 1; it does not count requests.
void Animator::SetTrigger(std::string_view name) {
    Write(StringToHash(name), Trigger, 1, name);
}
void Animator::SetTrigger(int id) {
    Write(id, Trigger, 1, std::to_string(id));
}
void Animator::ResetTrigger(std::string_view name) {
    Write(StringToHash(name), Trigger, 0, name);
}
void Animator::ResetTrigger(int id) {
    Write(id, Trigger, 0, std::to_string(id));
}

// Every condition must hold, so an empty list gives true; exit time is not looked at here and is
// left to the caller. Reads m_parameters as it stands, without calling Sync.
bool Animator::Holds(const AnimatorStateTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        int hash = StringToHash(condition.parameter);
        const Parameter* parameter = nullptr;
        for (const Parameter& each : m_parameters) {
            if (each.hash == hash) {
                parameter = &each;
                break;
            }
        }
        // A condition on a parameter the machine lacks never holds.
        if (parameter == nullptr) {
            return false;
        }
        double value = parameter->value;
        // Equals and NotEqual compare exactly. A float parameter set to 0.1f equals a threshold of
        // 0.1f because both widen to the same double, but a value summed up in steps may miss it.
        double threshold = condition.threshold;
        bool holds = false;
        // The mode is not checked against the parameter's type: If also holds for a float of 0.5.
        // A mode outside these cases leaves `holds` false.
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = value == 0;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value == threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value != threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Clears the triggers named by the conditions, whatever their mode. With conditions on a trigger
// "jump" and a bool "grounded", "jump" drops to 0 and "grounded" keeps its value.
void Animator::TakeTriggers(const AnimatorStateTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        int hash = StringToHash(condition.parameter);
        for (Parameter& each : m_parameters) {
            if (each.hash == hash && each.type == Trigger) {
                each.value = 0;
            }
        }
    }
}

}  // namespace Orrin
