#pragma once
// The running host's Java side. A Java machine is loaded into the process the first time a host
// asks for one and lives until the process ends (a machine cannot be started twice); each host
// gets its own class loader over its class path, its own copy of the host's Java class, and its
// own message route, so two hosts one after the other share no Java state.
//
// Without `Start`, or when it fails, Java is absent: class proxies come back null and every
// caller treats its target as absent.
#include <cstddef>
#include <string>
#include <vector>

namespace Orrin {

class World;

struct JavaOptions {
    /// Jar files and class folders, searched in order.
    std::vector<std::string> classPath;
    /// The class whose instance, made with no arguments, is the current activity; may be empty.
    std::string activityClass;
    /// Handed to the Java side as the host class's `settingsPath`, `gameFolder`, `dataFolder`.
    std::string settingsPath;
    std::string gameFolder;
    std::string dataFolder;
    /// Options of the machine itself ("-Xcheck:jni"); heeded only by the first start.
    std::vector<std::string> machineOptions;
};

class Java {
public:
    /// Starts Java for the running host: loads the machine when the process has none, makes
    /// the class loader, defines the host's class and routes its messages to `world`. Throws
    /// `InvalidOperation` when the machine cannot be loaded or started, or `IO` for a class
    /// path entry that does not exist. A second call for the same host does nothing.
    static void Start(const JavaOptions& options, World& world);
    /// True once `Start` succeeded for the running host.
    static bool available();
    /// Stops routing messages to the running host; later messages from Java are dropped. Done
    /// by the host's shutdown too.
    static void Stop();

    /// Waits, at most `seconds`, until every message the Java side announced has been sent
    /// (a host stepped by the clock calls it before each frame). False on time-out.
    static bool Settle(double seconds);

    /// Global references the bridge holds now, for tests and reports.
    static std::size_t globalReferences();
};

}  // namespace Orrin
