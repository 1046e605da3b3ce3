/*
 * Runs a Java machine inside the process and ties it to a host. Start loads the machine, builds a
 * class loader over the game's class path, defines the host's own class in it and opens the route
 * by which messages from Java reach the world. The machine and the route belong to the process,
 * while the loader and player references belong to the session in the host's services. Native
 * threads enter the machine through Env, and ThrowPending turns Java exceptions into C++ errors.
 */
#include "host/java/Java.h"

#include "JavaSession.h"
#include "Jni.h"
#include "base/Error.h"
#include "base/Services.h"
#include "base/text/Utf.h"
#include "host/object/World.h"
#include "host/platform/Log.h"

#include <fmt/format.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <thread>

namespace Orrin {

namespace {

// The bytes of the host's class are built into the program, so it needs no class path entry.
const unsigned char kPlayerClass[] = {
#include "PlayerClass.inc"
};

using CreateMachine = jint (*)(JavaVM**, void**, void*);

struct Machine {
    std::mutex lock;
    // Nothing here destroys the machine, so a later host in the same process uses it again.
    JavaVM* vm = nullptr;
};
Machine& TheMachine() {
    static Machine machine;
    return machine;
}

// Global references made by NewGlobal and not yet given back to DeleteGlobal.
std::atomic<std::size_t> s_globals{0};

// Messages from Java go to the world of the host whose class sent them; a message from an
// earlier host's class finds no route and is dropped.
struct Route {
    std::mutex lock;
    World* world = nullptr;
    // Borrowed from the session, which clears the route before it deletes the reference.
    jobject player = nullptr;
};
Route& TheRoute() {
    static Route route;
    return route;
}

// Detaches threads that the bridge attached, when they end.
struct Attachment {
    bool attached = false;
    ~Attachment() {
        // Set only for threads that Env attached. A thread Java attached or started itself is not
        // ours to detach.
        if (attached && TheMachine().vm != nullptr) {
            TheMachine().vm->DetachCurrentThread();
        }
    }
};
thread_local Attachment t_attachment;

JavaVM* LoadMachine(const std::vector<std::string>& machineOptions) {
    Machine& machine = TheMachine();
    // Held through creation, so two callers cannot both try to make a machine.
    std::lock_guard guard(machine.lock);
    // A machine that is already running keeps its first options; those of a later caller have no
    // effect.
    if (machine.vm != nullptr) {
        return machine.vm;
    }
    // The library is loaded only here, so that a game without Java never maps it.
    void* library = dlopen(ORRIN_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (library == nullptr) {
        Throw(ErrorKind::InvalidOperation,
              fmt::format("the Java machine cannot be loaded: {}", dlerror()));
    }
    auto create = reinterpret_cast<CreateMachine>(dlsym(library, "JNI_CreateJavaVM"));
    if (create == nullptr) {
        Throw(ErrorKind::InvalidOperation, "the Java library has no JNI_CreateJavaVM");
    }
    // With -Xrs the machine leaves signals such as SIGINT and SIGTERM to the host process.
    std::vector<std::string> texts = {"-Djava.class.path=", "-Xrs", "-XX:-UsePerfData",
                                      "-XX:+UseSerialGC", "-Xss1m"};
    texts.insert(texts.end(), machineOptions.begin(), machineOptions.end());
    // Options for checks and experiments ("-Xcheck:jni"), blank-separated.
    if (const char* extra = std::getenv("DORVA_JAVA_OPTIONS")) {
        std::istringstream words(extra);
        for (std::string word; words >> word;) {
            texts.push_back(word);
        }
    }
    // The strings must not change from here until the machine is created, because the options hold
    // bare pointers into them.
    std::vector<JavaVMOption> options(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        options[i].optionString = texts[i].data();
        options[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // A misspelt option makes the start fail instead of being ignored.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (create(&machine.vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        // Back to null, so that a later call tries again and MachineLoaded stays false.
        machine.vm = nullptr;
        Throw(ErrorKind::InvalidOperation, "the Java machine did not start");
    }
    return machine.vm;
}

void JNICALL Post(JNIEnv* env, jclass player, jstring object, jstring method, jstring text) {
    // Native code called from Java: nothing may unwind into the machine.
    try {
        // The texts are copied out before the lock is taken, which keeps the locked part short.
        std::string objectName = Jni::ReadText(*env, object);
        std::string methodName = Jni::ReadText(*env, method);
        std::string message = Jni::ReadText(*env, text);
        Route& route = TheRoute();
        // ClearJavaRoute takes the same lock, so the route cannot be cleared between the check and
        // the hand-over.
        std::lock_guard guard(route.lock);
        // One reference is local and the other global, so their values differ even for the same
        // class; only the machine can compare them.
        if (route.world != nullptr && env->IsSameObject(player, route.player)) {
            route.world->PostMessage(std::move(objectName), std::move(methodName),
                                     std::move(message));
        }
    } catch (const std::exception&) {
        // The message is lost, and no Java exception is left pending for the caller.
        env->ExceptionClear();
    }
}

// The entries become URLs for a URLClassLoader whose parent is the system loader. The result is a
// global reference, because the local ones end with the frame in Start; the caller has to delete
// it.
jobject MakeLoader(JNIEnv& env, const std::vector<std::string>& classPath) {
    const Jni::Core& core = Jni::CoreOf(env);
    jclass loaderClass = env.FindClass("java/lang/ClassLoader");
    jmethodID system =
        env.GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject parent = env.CallStaticObjectMethod(loaderClass, system);
    Jni::ThrowPending(env);
    jclass fileClass = env.FindClass("java/io/File");
    jmethodID fileNew = env.GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V");
    // Going through the URI escapes special characters and ends an existing folder with a slash,
    // which URLClassLoader needs to treat it as a folder: "/games/my app" becomes
    // "file:/games/my%20app/".
    jmethodID toUri = env.GetMethodID(fileClass, "toURI", "()Ljava/net/URI;");
    jclass uriClass = env.FindClass("java/net/URI");
    jmethodID toUrl = env.GetMethodID(uriClass, "toURL", "()Ljava/net/URL;");
    jclass urlClass = env.FindClass("java/net/URL");
    jobjectArray urls = env.NewObjectArray(static_cast<jsize>(classPath.size()), urlClass, nullptr);
    Jni::ThrowPending(env);
    for (std::size_t i = 0; i < classPath.size(); ++i) {
        jstring path = Jni::NewText(env, classPath[i]);
        jobject file = env.NewObject(fileClass, fileNew, path);
        Jni::ThrowPending(env);
        jobject uri = env.CallObjectMethod(file, toUri);
        Jni::ThrowPending(env);
        jobject url = env.CallObjectMethod(uri, toUrl);
        Jni::ThrowPending(env);
        env.SetObjectArrayElement(urls, static_cast<jsize>(i), url);
        // Freed in each round, so a long class path does not pile up local references.
        env.DeleteLocalRef(url);
        env.DeleteLocalRef(uri);
        env.DeleteLocalRef(file);
        env.DeleteLocalRef(path);
    }
    jclass urlLoader = env.FindClass("java/net/URLClassLoader");
    jmethodID make =
        env.GetMethodID(urlLoader, "<init>", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V");
    jobject loader = env.NewObject(urlLoader, make, urls, parent);
    Jni::ThrowPending(env);
    (void)core;
    return Jni::NewGlobal(env, loader);
}

// The field must be a static String of the class; a missing one ends in a C++ error through
// ThrowPending.
void SetStaticText(JNIEnv& env, jclass cls, const char* name, const std::string& value) {
    jfieldID field = env.GetStaticFieldID(cls, name, "Ljava/lang/String;");
    Jni::ThrowPending(env);
    jstring text = Jni::NewText(env, value);
    env.SetStaticObjectField(cls, field, text);
    env.DeleteLocalRef(text);
}

}  // namespace

// ---- The session --------------------------------------------------------------------------

JavaSession::~JavaSession() {
    // Comes first, so that Post can no longer compare against a player reference that is about to
    // be deleted.
    ClearJavaRoute(player);
    if (!MachineLoadedFor()) {
        return;
    }
    cache.clear();
    Jni::DeleteGlobal(player);
    Jni::DeleteGlobal(loader);
}

// False for a session that never got its loader, which has no references to give back.
bool JavaSession::MachineLoadedFor() const {
    return loader != nullptr && Jni::MachineLoaded();
}

JavaSession* JavaSession::Running() {
    JavaSession* session = Services::Find<JavaSession>();
    // The loader is the mark of a started session, so one whose start failed before it was set
    // does not count as running.
    return session != nullptr && session->loader != nullptr ? session : nullptr;
}

void Java::Start(const JavaOptions& options, World& world) {
    auto& session = Services::Get<JavaSession>();
    if (session.loader != nullptr) {
        return;
    }
    // URLClassLoader passes over missing entries silently, so a wrong path would otherwise show up
    // only later, as a class that is not found.
    for (const std::string& entry : options.classPath) {
        std::error_code error;
        if (!std::filesystem::exists(entry, error)) {
            Throw(ErrorKind::IO, fmt::format("{}: no such Java class path entry", entry));
        }
    }
    LoadMachine(options.machineOptions);
    JNIEnv& env = Jni::Env();
    // Releases the local references made below on return and on a throw alike.
    Jni::LocalFrame frame(env, 32);
    jobject loader = MakeLoader(env, options.classPath);
    jclass player =
        env.DefineClass("orrin/host/Player", loader, reinterpret_cast<const jbyte*>(kPlayerClass),
                        static_cast<jsize>(sizeof(kPlayerClass)));
    if (player == nullptr) {
        // The session does not own the loader yet, so it is freed by hand. JNI allows this call
        // while an exception is pending; ThrowPending then reports that exception, and the last
        // throw covers a failure without one.
        Jni::DeleteGlobal(loader);
        Jni::ThrowPending(env);
        Throw(ErrorKind::InvalidOperation, "the host's Java class cannot be defined");
    }
    // The signature, three strings and no result, has to match the parameters of Post after the
    // environment and the class.
    JNINativeMethod natives[] = {
        {const_cast<char*>("post"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Post)},
    };
    if (env.RegisterNatives(player, natives, 1) != JNI_OK) {
        Jni::DeleteGlobal(loader);
        Jni::ThrowPending(env);
        Throw(ErrorKind::InvalidOperation, "the host's Java class takes no native methods");
    }
    // From here on the session's destructor gives the references back, and LoadClass can find the
    // loader.
    session.loader = loader;
    session.player = Jni::NewGlobal(env, player);
    // The folders and the route are set before the activity is made, so its constructor can
    // already use them.
    SetStaticText(env, player, "settingsPath", options.settingsPath);
    SetStaticText(env, player, "gameFolder", options.gameFolder);
    SetStaticText(env, player, "dataFolder", options.dataFolder);
    {
        Route& route = TheRoute();
        std::lock_guard guard(route.lock);
        route.world = &world;
        route.player = session.player;
    }
    if (!options.activityClass.empty()) {
        jclass activityClass = Jni::LoadClass(env, options.activityClass);
        jmethodID make = env.GetMethodID(activityClass, "<init>", "()V");
        Jni::ThrowPending(env);
        jobject activity = env.NewObject(activityClass, make);
        Jni::ThrowPending(env);
        jfieldID field = env.GetStaticFieldID(player, "currentActivity", "Ljava/lang/Object;");
        env.SetStaticObjectField(player, field, activity);
    }
}

bool Java::available() {
    return JavaSession::Running() != nullptr;
}

// Closes the route only. The loader and the references live until the session is destroyed.
void Java::Stop() {
    if (JavaSession* session = JavaSession::Running()) {
        ClearJavaRoute(session->player);
    }
}

void ClearJavaRoute(jobject player) {
    Route& route = TheRoute();
    std::lock_guard guard(route.lock);
    // The route holds the session's own handle, so a plain comparison is enough, and an older
    // session cannot close the route of a newer one.
    if (player != nullptr && route.player == player) {
        route.world = nullptr;
        route.player = nullptr;
    }
}

// Asks the Java class for its count of pending work until it is zero or less, or the time is up.
// The count is read at least once, so 0 seconds is a plain test. Without a running session there
// is nothing to wait for.
bool Java::Settle(double seconds) {
    JavaSession* session = JavaSession::Running();
    if (session == nullptr) {
        return true;
    }
    JNIEnv& env = Jni::Env();
    auto player = static_cast<jclass>(session->player);
    jmethodID promised = env.GetStaticMethodID(player, "Promised", "()I");
    Jni::ThrowPending(env);
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        jint pending = env.CallStaticIntMethod(player, promised);
        Jni::ThrowPending(env);
        if (pending <= 0) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

std::size_t Java::globalReferences() {
    return s_globals.load();
}

// ---- The environment ----------------------------------------------------------------------

namespace Jni {

bool MachineLoaded() {
    return TheMachine().vm != nullptr;
}

// The first call on a thread finds or makes its attachment and later calls take the stored
// pointer. A failed attempt stores nothing, so the next call tries again.
JNIEnv& Env() {
    // A thread's environment stays valid while it is attached, which is until it ends.
    thread_local JNIEnv* t_env = nullptr;
    if (t_env != nullptr) {
        return *t_env;
    }
    JavaVM* vm = TheMachine().vm;
    if (vm == nullptr) {
        ThrowAbsent();
    }
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
    // Only a detached thread is attached and marked for detaching; one that Java already knows is
    // used as it is.
    if (status == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
            Throw(ErrorKind::InvalidOperation, "this thread cannot enter the Java machine");
        }
        t_attachment.attached = true;
    } else if (status != JNI_OK) {
        Throw(ErrorKind::InvalidOperation, "the Java machine refuses this thread");
    }
    t_env = env;
    return *env;
}

void ThrowAbsent() {
    Throw(ErrorKind::InvalidOperation, "Java is not running for this game");
}

// Does nothing when no exception is pending, so it can follow a JNI call directly. Otherwise it
// clears the exception and throws its toString text as a C++ error.
void ThrowPending(JNIEnv& env) {
    if (!env.ExceptionCheck()) {
        return;
    }
    jthrowable thrown = env.ExceptionOccurred();
    // Must come before the toString call, since JNI does not allow ordinary calls while an
    // exception is pending.
    env.ExceptionClear();
    const Core& core = CoreOf(env);
    auto text = static_cast<jstring>(env.CallObjectMethod(thrown, core.toString));
    std::string message = "a Java exception";
    // toString may itself throw; the general message is then used.
    if (env.ExceptionCheck()) {
        env.ExceptionClear();
    } else if (text != nullptr) {
        message = ReadText(env, text);
        env.DeleteLocalRef(text);
    }
    env.DeleteLocalRef(thrown);
    Throw(ErrorKind::InvalidOperation, message);
}

// Goes through UTF-16 because NewStringUTF expects Java's modified UTF-8, which differs for
// characters outside the basic plane. The result is a local reference.
jstring NewText(JNIEnv& env, std::string_view text) {
    // One buffer per thread, kept so that its storage is reused by later calls.
    thread_local std::u16string units;
    units.clear();
    // ASCII needs no decoding: one unit a byte.
    bool ascii = true;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        units.assign(text.begin(), text.end());
    } else {
        // The two bytes C3 A9 become the single unit 00E9, so the length passed on counts units,
        // not bytes.
        units = Utf::ToUtf16(text);
    }
    jstring made = env.NewString(reinterpret_cast<const jchar*>(units.data()),
                                 static_cast<jsize>(units.size()));
    if (made == nullptr) {
        ThrowPending(env);
        Throw(ErrorKind::InvalidOperation, "the Java machine has no room for a text");
    }
    return made;
}

// A null string reads as an empty one. The units are copied into our own buffer, so there is
// nothing to release to the machine.
std::string ReadText(JNIEnv& env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    jsize length = env.GetStringLength(text);
    thread_local std::u16string units;
    units.resize(static_cast<std::size_t>(length));
    env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf::ToUtf8(units);
}

// The caller has to hand the result to DeleteGlobal, which keeps the count right. Null gives null
// and is not counted.
jobject NewGlobal(JNIEnv& env, jobject local) {
    if (local == nullptr) {
        return nullptr;
    }
    jobject global = env.NewGlobalRef(local);
    ++s_globals;
    return global;
}

void DeleteGlobal(jobject global) {
    // Checked before Env, which would throw when there is no machine.
    if (global == nullptr || !MachineLoaded()) {
        return;
    }
    JNIEnv& env = Env();
    env.DeleteGlobalRef(global);
    --s_globals;
}

std::size_t GlobalCount() {
    return s_globals.load();
}

LocalFrame::LocalFrame(JNIEnv& env, int capacity) : m_env(env) {
    // When this fails the constructor throws and the destructor does not run, so no frame is
    // popped that was not pushed.
    if (env.PushLocalFrame(capacity) != 0) {
        ThrowPending(env);
        Throw(ErrorKind::InvalidOperation, "the Java machine has no room for local references");
    }
}

LocalFrame::~LocalFrame() {
    // Null carries no reference out, so what was made inside the frame is invalid afterwards; use
    // NewGlobal for what must last.
    m_env.PopLocalFrame(nullptr);
}

jobject Loader() {
    JavaSession* session = JavaSession::Running();
    return session == nullptr ? nullptr : session->loader;
}

// Uses Class.forName with the game's loader, because FindClass on a native thread asks the system
// loader, which does not know the game's class path. Names take dots, as in "java.lang.String",
// and the result is a local reference.
jclass LoadClass(JNIEnv& env, std::string_view dottedName) {
    jobject loader = Loader();
    if (loader == nullptr) {
        ThrowAbsent();
    }
    const Core& core = CoreOf(env);
    // Looked up once and kept; the method belongs to java.lang.Class, which is never unloaded, so
    // the ID stays valid for later sessions.
    static jmethodID forName =
        env.GetStaticMethodID(core.classClass, "forName",
                              "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    jstring name = NewText(env, dottedName);
    // JNI_TRUE runs the class's static initialisers now, so an error in them is reported by the
    // ThrowPending below.
    auto cls = static_cast<jclass>(
        env.CallStaticObjectMethod(core.classClass, forName, name, JNI_TRUE, loader));
    env.DeleteLocalRef(name);
    ThrowPending(env);
    return cls;
}

}  // namespace Jni

}  // namespace Orrin
