#include "app/RunStats.h"

#include "base/Error.h"
#include "base/LiveObjects.h"
#include "host/object/World.h"
#include "host/render/GpuNameCount.h"
#include "lua/Lua.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

namespace Dorva {

namespace {

/// A "VmRSS:  1234 kB" figure of the process's status, in KiB; 0 where it is not told.
long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.starts_with(key)) {
            return std::stol(line.substr(key.size()));
        }
    }
    return 0;
}

/// The main thread's CPU time, in nanoseconds: what a frame costs whatever else the machine does.
std::int64_t ThreadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Cameras draw at order 0 of the render phase and canvas overlays at 100; the sound mixer
// (1000) and later work are not drawing.
constexpr int kDrawingBegins = -1'000'000;
constexpr int kDrawingEnds = 500;

}  // namespace

RunStats::RunStats(const std::filesystem::path& file, int every) : m_every(every) {
    m_file.reset(std::fopen(file.c_str(), "w"));
    if (!m_file) {
        Orrin::Throw(Orrin::ErrorKind::IO,
                     fmt::format("--stats {}: cannot be written", file.string()));
    }
    std::fputs(
        "frame\trss_kib\tpeak_kib\tscript_kib\tobjects\tblocks\tgpu_names\tcpu_mean_us\t"
        "cpu_top_us\n",
        m_file.get());
}

void RunStats::Install() {
    auto& world = Orrin::World::Current();
    world.Install(Orrin::Phase::Render, kDrawingBegins,
                  [this] { m_drawStart = ThreadNanoseconds(); });
    world.Install(Orrin::Phase::Render, kDrawingEnds,
                  [this] { m_drawn += ThreadNanoseconds() - m_drawStart; });
}

void RunStats::BeginFrame() {
    m_drawn = 0;
    m_frameStart = ThreadNanoseconds();
}

void RunStats::EndFrame(int frame, lua_State* script, bool last) {
    const std::int64_t spent = ThreadNanoseconds() - m_frameStart - m_drawn;
    m_sum += spent;
    m_top = std::max(m_top, spent);
    ++m_frames;
    if (frame == m_written || (!last && frame % m_every != 0)) {
        return;
    }
    m_written = frame;
    const int scriptKiB = script ? lua_gc(script, LUA_GCCOUNT, 0) : 0;
    std::fputs(fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", frame, StatusKiB("VmRSS"),
                           StatusKiB("VmHWM"), scriptKiB, Orrin::LiveObjects::objects(),
                           Orrin::LiveObjects::blocks(), Orrin::GpuNameCount::live(),
                           m_sum / m_frames / 1000, m_top / 1000)
                   .c_str(),
               m_file.get());
    std::fflush(m_file.get());
    m_sum = m_top = 0;
    m_frames = 0;
}

}  // namespace Dorva
