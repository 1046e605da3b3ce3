// A static call with one text through the bridge (method found by reflection once, then taken
// from the proxy's cache, the text sent as UTF-16) against the same call written by hand with
// a cached method id.
#include "base/Services.h"
#include "host/java/Java.h"
#include "host/java/JavaObject.h"
#include "host/java/JavaReference.h"
#include "host/object/World.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kCalls = 1000;

class JavaHost {
public:
    JavaHost() : m_scope(m_services) {
        Orrin::JavaOptions options;
        options.classPath = {PROBE_JAR};
        Orrin::Java::Start(options, Orrin::World::Current());
        probe = Orrin::JavaClass::Find("orrin.test.Probe");
    }
    ~JavaHost() {
        probe.reset();
        m_services.Shutdown();
    }
    std::shared_ptr<Orrin::JavaClass> probe;

private:
    Orrin::Services m_services;
    Orrin::Services::Scope m_scope;
};

const std::string kText = "player-1024";

void JavaStaticCall(benchmark::State& state) {
    JavaHost host;
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            host.probe->CallStatic<void>("Touch", kText);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(JavaStaticCall);

void JavaStaticCall_Reference(benchmark::State& state) {
    JavaHost host;
    for (auto _ : state) {
        Orrin::JavaReference::CallStaticText(*host.probe, "Touch", kText, kCalls);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(JavaStaticCall_Reference);

}  // namespace
