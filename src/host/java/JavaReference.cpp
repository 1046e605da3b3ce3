/*
 * Looks up one static void method taking a String and calls it in a loop, turning a pending Java
 * exception into an error after the lookup and after each call.
 */
#include "host/java/JavaReference.h"

#include "Jni.h"
#include "host/java/JavaObject.h"

namespace Orrin {

void JavaReference::CallStaticText(const JavaClass& cls, const char* method,
                                   const std::string& text, int times) {
    JNIEnv& env = Jni::Env();
    auto target = static_cast<jclass>(cls.reference());
    jmethodID id = env.GetStaticMethodID(target, method, "(Ljava/lang/String;)V");
    Jni::ThrowPending(env);
    for (int i = 0; i < times; ++i) {
        jstring argument = env.NewStringUTF(text.c_str());
        env.CallStaticVoidMethod(target, id, argument);
        // Freed before a throw could skip it.
        env.DeleteLocalRef(argument);
        Jni::ThrowPending(env);
    }
}

}  // namespace Orrin
