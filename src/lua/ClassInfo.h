#pragma once
// What the binding layer knows of one bound class, per script state.
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

namespace Orrin {
class TypeInfo;
}

namespace Lua {

/// How instances of a class live inside their userdata.
enum class BoxKind : unsigned char {
    None,    // static classes and enumerations: no instances
    Object,  // a checked handle to a host object (`Ref<Mortal>`)
    Value,   // the value itself, copied in and out (vectors, colours, records)
    Shared,  // a shared holder (containers, callbacks, boxed natives)
};

struct ClassInfo {
    std::string name;                       // the script name: "Orrin.Camera"
    const ClassInfo* base = nullptr;        // the nearest bound ancestor, or the common base
    const Orrin::TypeInfo* type = nullptr;  // the host class, for host objects
    BoxKind kind = BoxKind::None;
    int instanceTable = 0;                 // registry reference of the instance metatable
    int classTable = 0;                    // registry reference of the class table
    void (*destroy)(void* box) = nullptr;  // runs the payload's destructor at collection
    bool boxed = false;                    // a shared holder of an `Orrin::Boxed`
    std::vector<ClassInfo*> derived;

    bool IsA(const ClassInfo* other) const {
        for (const ClassInfo* at = this; at; at = at->base) {
            if (at == other) {
                return true;
            }
        }
        return false;
    }
};

/// The head of every userdata the binding layer makes. The payload follows. The seal, made from
/// the class, tells a box of ours from any other userdata without a look at its metatable:
/// scripts cannot write the bytes of a userdata, and no other maker seals its own.
struct Box {
    const ClassInfo* cls;
    std::uintptr_t seal;

    static std::uintptr_t SealOf(const ClassInfo* cls) {
        return reinterpret_cast<std::uintptr_t>(cls) ^ std::uintptr_t{0x5d0c0ba11a5eedull};
    }
    void SetClass(const ClassInfo* c) {
        cls = c;
        seal = SealOf(c);
    }
    bool sealed() const { return seal == SealOf(cls); }
};

}  // namespace Lua
