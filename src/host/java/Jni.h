#pragma once
// The bridge's own view of the Java machine; only this folder includes it.
#include <jni.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace Orrin::Jni {

/// The calling thread's environment, attaching the thread when it is not yet attached (it is
/// detached again when it ends). Throws `InvalidOperation` when no machine runs.
JNIEnv& Env();
bool MachineLoaded();

/// Throws the pending Java exception, if any, as an `Orrin::Error` (and clears it).
void ThrowPending(JNIEnv& env);
[[noreturn]] void ThrowAbsent();

/// Texts cross as UTF-16, so characters outside the basic plane arrive whole.
jstring NewText(JNIEnv& env, std::string_view text);
std::string ReadText(JNIEnv& env, jstring text);

/// Counted global references: every one the bridge makes goes through these.
jobject NewGlobal(JNIEnv& env, jobject local);
void DeleteGlobal(jobject global);
std::size_t GlobalCount();

/// Frees the local references made inside its scope.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env, int capacity = 16);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv& m_env;
};

/// The running host's class loader; null when Java is absent for it.
jobject Loader();
/// Loads a class through the host's loader (a local reference). Throws on failure.
jclass LoadClass(JNIEnv& env, std::string_view dottedName);

/// Cached members of the core classes the bridge reflects with.
struct Core {
    jclass objectClass, classClass, stringClass, methodClass, constructorClass, fieldClass;
    jclass booleanClass, integerClass, longClass, floatClass, doubleClass, shortClass;
    jclass throwableClass, modifierClass;
    jmethodID getMethods, getConstructors, getField, getName, isPrimitive, isArray,
        getComponentType, isAssignableFrom, classGetName;
    jmethodID methodGetName, methodParameters, methodReturn, methodModifiers;
    jmethodID constructorParameters, fieldType, fieldModifiers;
    jmethodID toString, getClass;
    jmethodID booleanNew, integerNew, longNew, floatNew, doubleNew, shortNew;
    jmethodID booleanValue, intValue, longValue, floatValue, doubleValue;
};
const Core& CoreOf(JNIEnv& env);

}  // namespace Orrin::Jni
