#pragma once
// The start-up settings of the interactive audio engine.
#include <cstdint>
#include <string>

namespace Orrin {

struct AudioSettings {
    /// Writes the engine's own information lines (banks loaded and unloaded).
    bool logging = true;
    /// Kilobytes for the decoded media of loaded banks; a bank that does not fit fails with
    /// `InsufficientMemory`.
    std::int32_t defaultPoolSize = 2048;
    /// Kilobytes for the engine's own bookkeeping; kept for callers, it limits nothing.
    std::int32_t lowerEnginePoolSize = 2048;
    /// Kilobytes for the buffers of streamed sounds; a stream that does not fit stays silent.
    std::int32_t streamingPoolSize = 4096;
    /// Searched for banks after the added base paths.
    std::string basePath;
    /// Seeds the choice among random sounds.
    std::uint32_t seed = 1;
};

}  // namespace Orrin
