#include "host/java/JavaObject.h"

#include "JavaSession.h"
#include "Jni.h"
#include "base/Error.h"

#include <fmt/format.h>

namespace Orrin {

namespace {

// The kind letter of one argument: z i j f d for primitives, s text, n null, a text list,
// o an object (followed by its class name and ';' in the cache key).
char KindLetter(const Value& v) {
    switch (v.kind()) {
        case ValueKind::Nil:
            return 'n';
        case ValueKind::Bool:
            return 'z';
        case ValueKind::Int32:
            return 'i';
        case ValueKind::Int64:
            return 'j';
        case ValueKind::Float:
            return 'f';
        case ValueKind::Double:
            return 'd';
        case ValueKind::String:
            return 's';
        case ValueKind::List:
            return 'a';
        case ValueKind::Boxed:
            if (JavaObjectOf(v)) {
                return 'o';
            }
            break;
        default:
            break;
    }
    Throw(ErrorKind::Argument, fmt::format("a Java call takes no {}", v.Describe()));
}

std::string KindsOf(const JavaArgs& args) {
    std::string kinds;
    for (const Value& v : args) {
        char letter = KindLetter(v);
        kinds += letter;
        if (letter == 'o') {
            kinds += JavaObjectOf(v)->className();
            kinds += ';';
        }
    }
    return kinds;
}

const char* TypeWord(char kind) {
    switch (kind) {
        case 'z':
            return "boolean";
        case 'i':
            return "int";
        case 'j':
            return "long";
        case 'f':
            return "float";
        case 'd':
            return "double";
        default:
            return nullptr;
    }
}

char PrimitiveLetter(std::string_view name) {
    static constexpr std::pair<std::string_view, char> kLetters[] = {
        {"boolean", 'Z'}, {"byte", 'B'},  {"char", 'C'},   {"short", 'S'}, {"int", 'I'},
        {"long", 'J'},    {"float", 'F'}, {"double", 'D'}, {"void", 'V'},
    };
    for (auto [word, letter] : kLetters) {
        if (word == name) {
            return letter;
        }
    }
    return 'L';
}

// Reflective calls: each checks for a Java exception before anything else touches the machine.
template <class... A>
jobject ObjectOf(JNIEnv& env, jobject target, jmethodID method, A... args) {
    jobject out = env.CallObjectMethod(target, method, args...);
    Jni::ThrowPending(env);
    return out;
}
template <class... A>
bool TrueOf(JNIEnv& env, jobject target, jmethodID method, A... args) {
    jboolean out = env.CallBooleanMethod(target, method, args...);
    Jni::ThrowPending(env);
    return out != JNI_FALSE;
}
jint IntOf(JNIEnv& env, jobject target, jmethodID method) {
    jint out = env.CallIntMethod(target, method);
    Jni::ThrowPending(env);
    return out;
}

std::string ClassName(JNIEnv& env, jclass cls) {
    const Jni::Core& core = Jni::CoreOf(env);
    auto name = static_cast<jstring>(ObjectOf(env, cls, core.classGetName));
    std::string text = Jni::ReadText(env, name);
    env.DeleteLocalRef(name);
    return text;
}

char TypeLetter(JNIEnv& env, jclass type) {
    const Jni::Core& core = Jni::CoreOf(env);
    if (!TrueOf(env, type, core.isPrimitive)) {
        return 'L';
    }
    return PrimitiveLetter(ClassName(env, type));
}

jclass BoxClass(const Jni::Core& core, char kind) {
    switch (kind) {
        case 'z':
            return core.booleanClass;
        case 'i':
            return core.integerClass;
        case 'j':
            return core.longClass;
        case 'f':
            return core.floatClass;
        case 'd':
            return core.doubleClass;
        default:
            return nullptr;
    }
}

bool Assignable(JNIEnv& env, jclass to, jclass from) {
    return TrueOf(env, to, Jni::CoreOf(env).isAssignableFrom, from);
}

// How well a parameter of `type` takes the argument: 0 not at all, 1 by boxing or as a
// supertype, 2 exactly.
int Fit(JNIEnv& env, jclass type, const Value& arg, JavaSlot& slot) {
    const Jni::Core& core = Jni::CoreOf(env);
    char kind = KindLetter(arg);
    char letter = TypeLetter(env, type);
    slot = {letter, 0};
    if (letter != 'L') {
        const char* word = TypeWord(kind);
        return word != nullptr && PrimitiveLetter(word) == letter ? 2 : 0;
    }
    switch (kind) {
        case 'n':
            return 1;
        case 's':
            return Assignable(env, type, core.stringClass) ? 2 : 0;
        case 'a': {
            if (!TrueOf(env, type, core.isArray)) {
                return 0;
            }
            auto element = static_cast<jclass>(ObjectOf(env, type, core.getComponentType));
            bool fits = Assignable(env, element, core.stringClass);
            env.DeleteLocalRef(element);
            return fits ? 2 : 0;
        }
        case 'o': {
            jobject object = static_cast<jobject>(JavaObjectOf(arg)->reference());
            jclass cls = env.GetObjectClass(object);
            bool same = env.IsSameObject(cls, type);
            bool fits = same || Assignable(env, type, cls);
            env.DeleteLocalRef(cls);
            return same ? 2 : fits ? 1 : 0;
        }
        default:
            if (Assignable(env, type, BoxClass(core, kind))) {
                slot.box = kind;
                return 1;
            }
            return 0;
    }
}

bool ResultFits(JNIEnv& env, jclass type, JavaType result, JavaMember& member) {
    const Jni::Core& core = Jni::CoreOf(env);
    char letter = TypeLetter(env, type);
    member.result = {letter, 0};
    switch (result) {
        case JavaType::Void:
            return true;
        case JavaType::Bool:
            return letter == 'Z';
        case JavaType::Int32:
            return letter == 'I';
        case JavaType::Int64:
            return letter == 'J';
        case JavaType::Float:
            return letter == 'F';
        case JavaType::Double:
            return letter == 'D';
        case JavaType::String:
            member.returnsString = letter == 'L' && env.IsSameObject(type, core.stringClass);
            return member.returnsString;
        case JavaType::Object:
            return letter == 'L';
    }
    return false;
}

std::string Describe(std::string_view className, std::string_view name, const JavaArgs& args,
                     JavaType result) {
    static constexpr const char* kResults[] = {"void",  "boolean", "int",    "long",
                                               "float", "double",  "String", "Object"};
    std::string text =
        fmt::format("{} {}.{}(", kResults[static_cast<int>(result)], className, name);
    for (std::size_t i = 0; i < args.size(); ++i) {
        char kind = KindLetter(args[i]);
        const char* word = TypeWord(kind);
        text += i ? ", " : "";
        text += word          ? word
                : kind == 's' ? "String"
                : kind == 'n' ? "null"
                : kind == 'a' ? "String[]"
                              : JavaObjectOf(args[i])->className().c_str();
    }
    return text + ")";
}

// Finds the best public method (or constructor) for the arguments by reflection.
JavaMember Resolve(JNIEnv& env, jclass cls, std::string_view className, std::string_view name,
                   bool isStatic, bool constructor, const JavaArgs& args, JavaType result) {
    const Jni::Core& core = Jni::CoreOf(env);
    Jni::LocalFrame frame(env, 64);
    auto methods = static_cast<jobjectArray>(
        ObjectOf(env, cls, constructor ? core.getConstructors : core.getMethods));
    jsize count = env.GetArrayLength(methods);
    JavaMember best;
    int bestScore = -1;
    for (jsize i = 0; i < count; ++i) {
        Jni::LocalFrame inner(env, 16);
        jobject method = env.GetObjectArrayElement(methods, i);
        if (!constructor) {
            auto methodName = static_cast<jstring>(ObjectOf(env, method, core.methodGetName));
            if (Jni::ReadText(env, methodName) != name) {
                continue;
            }
            jint modifiers = IntOf(env, method, core.methodModifiers);
            if (((modifiers & 0x8) != 0) != isStatic) {
                continue;
            }
        }
        auto params = static_cast<jobjectArray>(ObjectOf(
            env, method, constructor ? core.constructorParameters : core.methodParameters));
        if (env.GetArrayLength(params) != static_cast<jsize>(args.size())) {
            continue;
        }
        JavaMember member;
        member.isStatic = isStatic;
        int score = 0;
        bool fits = true;
        for (std::size_t p = 0; p < args.size() && fits; ++p) {
            auto type =
                static_cast<jclass>(env.GetObjectArrayElement(params, static_cast<jsize>(p)));
            JavaSlot slot;
            int fit = Fit(env, type, args[p], slot);
            fits = fit > 0;
            score += fit;
            member.params.push_back(slot);
        }
        if (!fits) {
            continue;
        }
        if (constructor) {
            member.result = {'V', 0};
        } else {
            auto type = static_cast<jclass>(ObjectOf(env, method, core.methodReturn));
            if (!ResultFits(env, type, result, member)) {
                continue;
            }
        }
        if (score > bestScore) {
            member.method = env.FromReflectedMethod(method);
            best = std::move(member);
            bestScore = score;
        }
    }
    Jni::ThrowPending(env);
    if (best.method == nullptr) {
        Throw(ErrorKind::Argument,
              fmt::format("Java has no public {}{}", isStatic ? "static " : "",
                          Describe(className, constructor ? "<init>" : name, args, result)));
    }
    return best;
}

JavaMember ResolveField(JNIEnv& env, jclass cls, std::string_view className, std::string_view name,
                        bool isStatic, JavaType type, const Value* write) {
    const Jni::Core& core = Jni::CoreOf(env);
    Jni::LocalFrame frame(env, 16);
    jstring fieldName = Jni::NewText(env, name);
    jobject field = env.CallObjectMethod(cls, core.getField, fieldName);  // checked below
    if (env.ExceptionCheck()) {
        env.ExceptionClear();
        Throw(ErrorKind::Argument,
              fmt::format("Java class {} has no public field {}", className, name));
    }
    jint modifiers = IntOf(env, field, core.fieldModifiers);
    if (((modifiers & 0x8) != 0) != isStatic) {
        Throw(ErrorKind::Argument, fmt::format("the field {}.{} is {}", className, name,
                                               isStatic ? "not static" : "static"));
    }
    auto fieldType = static_cast<jclass>(ObjectOf(env, field, core.fieldType));
    JavaMember member;
    member.isStatic = isStatic;
    bool fits = true;
    if (write != nullptr) {
        JavaSlot slot;
        fits = Fit(env, fieldType, *write, slot) > 0;
        member.params.push_back(slot);
        member.result = {TypeLetter(env, fieldType), 0};
    } else {
        fits = ResultFits(env, fieldType, type, member);
    }
    if (!fits) {
        Throw(ErrorKind::Argument, fmt::format("the field {}.{} is of type {}", className, name,
                                               ClassName(env, fieldType)));
    }
    member.field = env.FromReflectedField(field);
    return member;
}

// The local references a call makes for its arguments, deleted when it is done.
class Locals {
public:
    explicit Locals(JNIEnv& env) : m_env(env) {}
    /// Frees nothing itself: for calls inside a local frame.
    struct InFrame {};
    Locals(JNIEnv& env, InFrame) : m_env(env), m_free(false) {}
    ~Locals() {
        if (!m_free) {
            return;
        }
        for (int i = 0; i < m_count; ++i) {
            m_env.DeleteLocalRef(m_items[i]);
        }
        for (jobject item : m_more) {
            m_env.DeleteLocalRef(item);
        }
    }
    Locals(const Locals&) = delete;
    Locals& operator=(const Locals&) = delete;
    jobject Add(jobject local) {
        if (!m_free) {
            return local;
        }
        if (m_count < 8) {
            m_items[m_count++] = local;
        } else {
            m_more.push_back(local);
        }
        return local;
    }

private:
    JNIEnv& m_env;
    jobject m_items[8] = {};
    int m_count = 0;
    std::vector<jobject> m_more;
    bool m_free = true;
};

// The argument in the form its parameter takes; references made here go to `locals`.
jvalue Pass(JNIEnv& env, const Value& v, const JavaSlot& slot, Locals& locals) {
    const Jni::Core& core = Jni::CoreOf(env);
    jvalue out{};
    switch (slot.letter) {
        case 'Z':
            out.z = v.AsBool() ? JNI_TRUE : JNI_FALSE;
            return out;
        case 'I':
            out.i = static_cast<jint>(v.As<std::int32_t>());
            return out;
        case 'J':
            out.j = static_cast<jlong>(v.As<std::int64_t>());
            return out;
        case 'F':
            out.f = v.As<float>();
            return out;
        case 'D':
            out.d = v.As<double>();
            return out;
        default:
            break;
    }
    switch (slot.box) {
        case 'z':
            out.l = env.NewObject(core.booleanClass, core.booleanNew,
                                  v.AsBool() ? JNI_TRUE : JNI_FALSE);
            return out;
        case 'i':
            out.l = env.NewObject(core.integerClass, core.integerNew,
                                  static_cast<jint>(v.As<std::int32_t>()));
            return out;
        case 'j':
            out.l = env.NewObject(core.longClass, core.longNew,
                                  static_cast<jlong>(v.As<std::int64_t>()));
            return out;
        case 'f':
            out.l =
                env.NewObject(core.floatClass, core.floatNew, static_cast<jdouble>(v.As<float>()));
            return out;
        case 'd':
            out.l = env.NewObject(core.doubleClass, core.doubleNew, v.As<double>());
            return out;
        default:
            break;
    }
    switch (v.kind()) {
        case ValueKind::Nil:
            out.l = nullptr;
            break;
        case ValueKind::String:
            out.l = Jni::NewText(env, v.AsString());
            break;
        case ValueKind::List: {
            const ValueList& list = *v.AsList();
            auto count = static_cast<jsize>(list.Count());
            jobjectArray array = env.NewObjectArray(count, core.stringClass, nullptr);
            Jni::ThrowPending(env);
            for (jsize i = 0; i < count; ++i) {
                const Value& item = list.At(i);
                if (!item.isNil() && !item.isString()) {
                    Throw(ErrorKind::Argument,
                          fmt::format("a Java text array takes no {}", item.Describe()));
                }
                if (item.isString()) {
                    jstring text = Jni::NewText(env, item.AsString());
                    env.SetObjectArrayElement(array, i, text);
                    env.DeleteLocalRef(text);
                }
            }
            out.l = array;
            break;
        }
        default:
            out.l = static_cast<jobject>(JavaObjectOf(v)->reference());
            break;
    }
    return out;
}

Value Adopt(JNIEnv& env, jobject local, const JavaMember& member, JavaType type) {
    if (local == nullptr) {
        return {};
    }
    if (type == JavaType::String) {
        return Value(Jni::ReadText(env, static_cast<jstring>(local)));
    }
    if (type != JavaType::Object) {
        return {};
    }
    (void)member;
    return Value(
        std::static_pointer_cast<Boxed>(std::make_shared<JavaObject>(Jni::NewGlobal(env, local))));
}

// Members resolved once per host: by class, access, name, argument kinds and result.
JavaMember Resolved(JNIEnv& env, jclass cls, const std::string& className, std::string_view name,
                    bool isStatic, bool constructor, const JavaArgs& args, const std::string& kinds,
                    JavaType result) {
    JavaSession* session = JavaSession::Running();
    std::string key;
    if (session != nullptr) {
        key = fmt::format("{}|{}{}|{}|{}", className,
                          constructor ? 'n'
                          : isStatic  ? 's'
                                      : 'i',
                          name, kinds, static_cast<int>(result));
        if (auto it = session->cache.find(key); it != session->cache.end()) {
            return it->second;
        }
    }
    JavaMember member = Resolve(env, cls, className, name, isStatic, constructor, args, result);
    if (session != nullptr) {
        session->cache.emplace(std::move(key), member);
    }
    return member;
}

}  // namespace

// ---- The proxy ----------------------------------------------------------------------------

struct JavaObject::Cache {
    struct Entry {
        std::string name;
        std::string kinds;
        JavaType result;
        bool isStatic;
        bool isField;
        JavaMember member;
    };
    std::vector<Entry> entries;

    const JavaMember* Find(std::string_view name, std::string_view kinds, JavaType result,
                           bool isStatic, bool isField) const {
        for (const Entry& e : entries) {
            if (e.result == result && e.isStatic == isStatic && e.isField == isField &&
                e.name == name && e.kinds == kinds) {
                return &e.member;
            }
        }
        return nullptr;
    }
};

JavaObject::JavaObject(void* globalRef) : m_ref(globalRef) {}

JavaObject::~JavaObject() {
    Jni::DeleteGlobal(static_cast<jobject>(m_ref));
}

std::shared_ptr<JavaObject> JavaObjectOf(const Value& v) {
    if (v.kind() != ValueKind::Boxed) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<JavaObject>(v.AsBoxed());
}

Value JavaObject::ToValue(const std::shared_ptr<JavaObject>& v) {
    return v ? Value(std::static_pointer_cast<Boxed>(v)) : Value();
}

const std::string& JavaObject::className() const {
    if (m_className.empty()) {
        JNIEnv& env = Jni::Env();
        auto object = static_cast<jobject>(m_ref);
        if (isClass()) {
            m_className = ClassName(env, static_cast<jclass>(object));
        } else {
            jclass cls = env.GetObjectClass(object);
            m_className = ClassName(env, cls);
            env.DeleteLocalRef(cls);
        }
    }
    return m_className;
}

std::optional<std::string> JavaObject::ToString() const {
    JNIEnv& env = Jni::Env();
    Jni::LocalFrame frame(env, 4);
    auto text = static_cast<jstring>(
        env.CallObjectMethod(static_cast<jobject>(m_ref), Jni::CoreOf(env).toString));
    Jni::ThrowPending(env);
    if (text == nullptr) {
        return std::nullopt;
    }
    return Jni::ReadText(env, text);
}

bool JavaObject::SameObject(const JavaObject& other) const {
    return Jni::Env().IsSameObject(static_cast<jobject>(m_ref), static_cast<jobject>(other.m_ref));
}

std::shared_ptr<JavaObject> JavaObject::New(std::string_view className, const JavaArgs& args) {
    if (Jni::Loader() == nullptr) {
        return nullptr;
    }
    JNIEnv& env = Jni::Env();
    Jni::LocalFrame frame(env, 16 + 2 * static_cast<int>(args.size()));
    jclass cls = Jni::LoadClass(env, className);
    JavaMember member = Resolved(env, cls, std::string(className), "<init>", false, true, args,
                                 KindsOf(args), JavaType::Void);
    std::vector<jvalue> values;
    values.reserve(args.size());
    Locals locals(env);
    for (std::size_t i = 0; i < args.size(); ++i) {
        values.push_back(Pass(env, args[i], member.params[i], locals));
    }
    jobject made = env.NewObjectA(cls, member.method, values.data());
    Jni::ThrowPending(env);
    return std::make_shared<JavaObject>(Jni::NewGlobal(env, made));
}

std::shared_ptr<JavaClass> JavaClass::Find(std::string_view className) {
    if (Jni::Loader() == nullptr) {
        return nullptr;
    }
    JNIEnv& env = Jni::Env();
    jclass cls = Jni::LoadClass(env, className);
    auto proxy = std::make_shared<JavaClass>(Jni::NewGlobal(env, cls));
    env.DeleteLocalRef(cls);
    return proxy;
}

Value JavaObject::Call(std::string_view method, JavaType result, const JavaArgs& args) const {
    return Invoke(method, false, result, args);
}
Value JavaObject::CallStatic(std::string_view method, JavaType result, const JavaArgs& args) const {
    return Invoke(method, true, result, args);
}
Value JavaObject::Get(std::string_view field, JavaType type) const {
    return Access(field, false, nullptr, type);
}
Value JavaObject::GetStatic(std::string_view field, JavaType type) const {
    return Access(field, true, nullptr, type);
}
void JavaObject::Set(std::string_view field, const Value& value) const {
    Access(field, false, &value, JavaType::Void);
}
void JavaObject::SetStatic(std::string_view field, const Value& value) const {
    Access(field, true, &value, JavaType::Void);
}

Value JavaObject::Invoke(std::string_view name, bool isStatic, JavaType result,
                         const JavaArgs& args) const {
    JNIEnv& env = Jni::Env();
    if (!m_cache) {
        m_cache = std::make_unique<Cache>();
    }
    // The frame frees every local reference of the call at once, also on failure.
    Jni::LocalFrame frame(env, 8 + 2 * static_cast<int>(args.size()));
    Locals locals(env, Locals::InFrame{});
    auto object = static_cast<jobject>(m_ref);
    // Static calls on a class proxy go to that class; on an object proxy to its class.
    bool onClass = isClass() && isStatic;
    jclass cls = onClass ? static_cast<jclass>(object) : nullptr;
    std::string kinds = KindsOf(args);
    const JavaMember* found = m_cache->Find(name, kinds, result, isStatic, false);
    if (found == nullptr) {
        if (cls == nullptr) {
            cls = static_cast<jclass>(locals.Add(env.GetObjectClass(object)));
        }
        JavaMember member =
            Resolved(env, cls, className(), name, isStatic, false, args, kinds, result);
        m_cache->entries.push_back({std::string(name), kinds, result, isStatic, false, member});
        found = &m_cache->entries.back().member;
    }
    const JavaMember& member = *found;
    if (isStatic && cls == nullptr) {
        cls = static_cast<jclass>(locals.Add(env.GetObjectClass(object)));
    }
    jvalue inline_values[8];
    std::vector<jvalue> more;
    jvalue* values = inline_values;
    if (args.size() > 8) {
        more.resize(args.size());
        values = more.data();
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        values[i] = Pass(env, args[i], member.params[i], locals);
    }
    Value out;
    jmethodID id = member.method;
    switch (member.result.letter) {
        case 'V':
            isStatic ? env.CallStaticVoidMethodA(cls, id, values)
                     : env.CallVoidMethodA(object, id, values);
            break;
        case 'Z': {
            jboolean r = isStatic ? env.CallStaticBooleanMethodA(cls, id, values)
                                  : env.CallBooleanMethodA(object, id, values);
            out = Value(r != JNI_FALSE);
            break;
        }
        case 'B':
            isStatic ? env.CallStaticByteMethodA(cls, id, values)
                     : env.CallByteMethodA(object, id, values);
            break;
        case 'C':
            isStatic ? env.CallStaticCharMethodA(cls, id, values)
                     : env.CallCharMethodA(object, id, values);
            break;
        case 'S':
            isStatic ? env.CallStaticShortMethodA(cls, id, values)
                     : env.CallShortMethodA(object, id, values);
            break;
        case 'I': {
            jint r = isStatic ? env.CallStaticIntMethodA(cls, id, values)
                              : env.CallIntMethodA(object, id, values);
            out = Value(static_cast<std::int32_t>(r));
            break;
        }
        case 'J': {
            jlong r = isStatic ? env.CallStaticLongMethodA(cls, id, values)
                               : env.CallLongMethodA(object, id, values);
            out = Value(static_cast<std::int64_t>(r));
            break;
        }
        case 'F': {
            jfloat r = isStatic ? env.CallStaticFloatMethodA(cls, id, values)
                                : env.CallFloatMethodA(object, id, values);
            out = Value(static_cast<float>(r));
            break;
        }
        case 'D': {
            jdouble r = isStatic ? env.CallStaticDoubleMethodA(cls, id, values)
                                 : env.CallDoubleMethodA(object, id, values);
            out = Value(static_cast<double>(r));
            break;
        }
        default: {
            jobject r = isStatic ? env.CallStaticObjectMethodA(cls, id, values)
                                 : env.CallObjectMethodA(object, id, values);
            Jni::ThrowPending(env);
            out = Adopt(env, r, member, result);
            break;
        }
    }
    Jni::ThrowPending(env);
    return result == JavaType::Void ? Value() : out;
}

Value JavaObject::Access(std::string_view name, bool isStatic, const Value* write,
                         JavaType type) const {
    JNIEnv& env = Jni::Env();
    if (!m_cache) {
        m_cache = std::make_unique<Cache>();
    }
    Jni::LocalFrame frame(env, 8);
    auto object = static_cast<jobject>(m_ref);
    jclass cls = isClass() && isStatic ? static_cast<jclass>(object) : env.GetObjectClass(object);
    std::string kinds = write != nullptr ? KindsOf({*write}) : std::string();
    const JavaMember* found = m_cache->Find(name, kinds, type, isStatic, true);
    if (found == nullptr) {
        JavaMember member = ResolveField(env, cls, className(), name, isStatic, type, write);
        m_cache->entries.push_back({std::string(name), kinds, type, isStatic, true, member});
        found = &m_cache->entries.back().member;
    }
    const JavaMember& member = *found;
    jfieldID id = member.field;
    if (write != nullptr) {
        Locals locals(env);
        jvalue v = Pass(env, *write, member.params[0], locals);
        switch (member.params[0].letter) {
            case 'Z':
                isStatic ? env.SetStaticBooleanField(cls, id, v.z)
                         : env.SetBooleanField(object, id, v.z);
                break;
            case 'I':
                isStatic ? env.SetStaticIntField(cls, id, v.i) : env.SetIntField(object, id, v.i);
                break;
            case 'J':
                isStatic ? env.SetStaticLongField(cls, id, v.j) : env.SetLongField(object, id, v.j);
                break;
            case 'F':
                isStatic ? env.SetStaticFloatField(cls, id, v.f)
                         : env.SetFloatField(object, id, v.f);
                break;
            case 'D':
                isStatic ? env.SetStaticDoubleField(cls, id, v.d)
                         : env.SetDoubleField(object, id, v.d);
                break;
            case 'L':
                isStatic ? env.SetStaticObjectField(cls, id, v.l)
                         : env.SetObjectField(object, id, v.l);
                break;
            default:
                Throw(ErrorKind::NotSupported,
                      fmt::format("the field {} is of a narrow type", name));
        }
        Jni::ThrowPending(env);
        return {};
    }
    switch (member.result.letter) {
        case 'Z':
            return Value((isStatic ? env.GetStaticBooleanField(cls, id)
                                   : env.GetBooleanField(object, id)) != JNI_FALSE);
        case 'I':
            return Value(static_cast<std::int32_t>(isStatic ? env.GetStaticIntField(cls, id)
                                                            : env.GetIntField(object, id)));
        case 'J':
            return Value(static_cast<std::int64_t>(isStatic ? env.GetStaticLongField(cls, id)
                                                            : env.GetLongField(object, id)));
        case 'F':
            return Value(static_cast<float>(isStatic ? env.GetStaticFloatField(cls, id)
                                                     : env.GetFloatField(object, id)));
        case 'D':
            return Value(static_cast<double>(isStatic ? env.GetStaticDoubleField(cls, id)
                                                      : env.GetDoubleField(object, id)));
        case 'L': {
            jobject r =
                isStatic ? env.GetStaticObjectField(cls, id) : env.GetObjectField(object, id);
            return Adopt(env, r, member, type);
        }
        default:
            return {};
    }
}

}  // namespace Orrin
