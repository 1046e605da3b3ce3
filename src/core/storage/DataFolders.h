#pragma once
// The writable per-application data folder and the streaming-assets folder, as the host gives
// them. Storage reads them here and nowhere else; tests set temporary folders.
#include <filesystem>

namespace Dorva {

class DataFolders {
public:
    static void SetPersistentDataPath(const std::filesystem::path& folder);
    static void SetStreamingAssetsPath(const std::filesystem::path& folder);
    /// Throw `InvalidOperation` when the host has not set them.
    static const std::filesystem::path& PersistentDataPath();
    static const std::filesystem::path& StreamingAssetsPath();
};

}  // namespace Dorva
