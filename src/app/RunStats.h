#pragma once
// The figures of a run, one line every `every` frames and one after the last: resident and
// peak memory, the script heap, live objects and life blocks, GPU names held, and the main
// thread's CPU time per frame apart from drawing (the render phase's cameras and canvases),
// its mean and its top over the lines's frames. A long run whose figures level off holds
// nothing it should have let go.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

struct lua_State;

namespace Dorva {

class RunStats {
public:
    /// Starts the file with its header line. Throws `IO` when it cannot be written.
    RunStats(const std::filesystem::path& file, int every);

    /// Times the drawing of every frame from now on; the host's world must exist.
    void Install();
    void BeginFrame();
    /// Ends the frame's timing and writes the line of `frame` when it is due, or when `last`.
    void EndFrame(int frame, lua_State* script, bool last);

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{nullptr, &std::fclose};
    int m_every;
    int m_written = -1;
    std::int64_t m_frameStart = 0;
    std::int64_t m_drawStart = 0;
    std::int64_t m_drawn = 0;  // this frame's drawing so far
    std::int64_t m_sum = 0;    // over the frames since the last line
    std::int64_t m_top = 0;
    int m_frames = 0;
};

}  // namespace Dorva
