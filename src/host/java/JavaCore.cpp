#include "Jni.h"
#include "base/Error.h"

namespace Orrin::Jni {

namespace {

jclass Global(JNIEnv& env, const char* name) {
    jclass local = env.FindClass(name);
    if (local == nullptr) {
        env.ExceptionClear();
        Throw(ErrorKind::InvalidOperation, std::string("the Java machine lacks ") + name);
    }
    // Core classes are never unloaded: these references live as long as the process.
    auto global = static_cast<jclass>(env.NewGlobalRef(local));
    env.DeleteLocalRef(local);
    return global;
}

Core Make(JNIEnv& env) {
    Core c{};
    c.objectClass = Global(env, "java/lang/Object");
    c.classClass = Global(env, "java/lang/Class");
    c.stringClass = Global(env, "java/lang/String");
    c.methodClass = Global(env, "java/lang/reflect/Method");
    c.constructorClass = Global(env, "java/lang/reflect/Constructor");
    c.fieldClass = Global(env, "java/lang/reflect/Field");
    c.booleanClass = Global(env, "java/lang/Boolean");
    c.integerClass = Global(env, "java/lang/Integer");
    c.longClass = Global(env, "java/lang/Long");
    c.floatClass = Global(env, "java/lang/Float");
    c.doubleClass = Global(env, "java/lang/Double");
    c.shortClass = Global(env, "java/lang/Short");
    c.throwableClass = Global(env, "java/lang/Throwable");
    c.modifierClass = Global(env, "java/lang/reflect/Modifier");
    c.getMethods = env.GetMethodID(c.classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
    c.getConstructors =
        env.GetMethodID(c.classClass, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
    c.getField =
        env.GetMethodID(c.classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    c.isPrimitive = env.GetMethodID(c.classClass, "isPrimitive", "()Z");
    c.isArray = env.GetMethodID(c.classClass, "isArray", "()Z");
    c.getComponentType = env.GetMethodID(c.classClass, "getComponentType", "()Ljava/lang/Class;");
    c.isAssignableFrom = env.GetMethodID(c.classClass, "isAssignableFrom", "(Ljava/lang/Class;)Z");
    c.classGetName = env.GetMethodID(c.classClass, "getName", "()Ljava/lang/String;");
    c.getName = c.classGetName;
    c.methodGetName = env.GetMethodID(c.methodClass, "getName", "()Ljava/lang/String;");
    c.methodParameters =
        env.GetMethodID(c.methodClass, "getParameterTypes", "()[Ljava/lang/Class;");
    c.methodReturn = env.GetMethodID(c.methodClass, "getReturnType", "()Ljava/lang/Class;");
    c.methodModifiers = env.GetMethodID(c.methodClass, "getModifiers", "()I");
    c.constructorParameters =
        env.GetMethodID(c.constructorClass, "getParameterTypes", "()[Ljava/lang/Class;");
    c.fieldType = env.GetMethodID(c.fieldClass, "getType", "()Ljava/lang/Class;");
    c.fieldModifiers = env.GetMethodID(c.fieldClass, "getModifiers", "()I");
    c.toString = env.GetMethodID(c.objectClass, "toString", "()Ljava/lang/String;");
    c.getClass = env.GetMethodID(c.objectClass, "getClass", "()Ljava/lang/Class;");
    c.booleanNew = env.GetMethodID(c.booleanClass, "<init>", "(Z)V");
    c.integerNew = env.GetMethodID(c.integerClass, "<init>", "(I)V");
    c.longNew = env.GetMethodID(c.longClass, "<init>", "(J)V");
    c.floatNew = env.GetMethodID(c.floatClass, "<init>", "(F)V");
    c.doubleNew = env.GetMethodID(c.doubleClass, "<init>", "(D)V");
    c.shortNew = env.GetMethodID(c.shortClass, "<init>", "(S)V");
    c.booleanValue = env.GetMethodID(c.booleanClass, "booleanValue", "()Z");
    c.intValue = env.GetMethodID(c.integerClass, "intValue", "()I");
    c.longValue = env.GetMethodID(c.longClass, "longValue", "()J");
    c.floatValue = env.GetMethodID(c.floatClass, "floatValue", "()F");
    c.doubleValue = env.GetMethodID(c.doubleClass, "doubleValue", "()D");
    if (env.ExceptionCheck()) {
        env.ExceptionClear();
        Throw(ErrorKind::InvalidOperation, "the Java machine lacks a core member");
    }
    return c;
}

}  // namespace

const Core& CoreOf(JNIEnv& env) {
    static const Core core = Make(env);
    return core;
}

}  // namespace Orrin::Jni
