#pragma once
// What one running host keeps of the Java side: its class loader, its copy of the host's class
// and the methods resolved so far.
#include "Jni.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Orrin {

/// How one argument or the result crosses: a primitive of that signature letter ('Z', 'I',
/// 'J', 'F', 'D', 'S' for short) or a reference ('L'); `box` names the boxing a reference
/// parameter needs for a number or a boolean.
struct JavaSlot {
    char letter = 'L';
    char box = 0;  // the value's kind letter to box, or 0
};

struct JavaMember {
    jmethodID method = nullptr;
    jfieldID field = nullptr;
    bool isStatic = false;
    bool returnsString = false;
    JavaSlot result;  // 'V' for none
    std::vector<JavaSlot> params;
};

struct JavaSession {
    ~JavaSession();
    /// The running host's session when Java started for it, else null.
    static JavaSession* Running();
    bool MachineLoadedFor() const;

    jobject loader = nullptr;
    jobject player = nullptr;
    /// Resolved members by class, kind of access, name and argument kinds.
    std::unordered_map<std::string, JavaMember> cache;
};

/// Clears the message route when it belongs to `player`.
void ClearJavaRoute(jobject player);

}  // namespace Orrin
