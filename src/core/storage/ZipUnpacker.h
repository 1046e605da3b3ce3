#pragma once
// Unpacks a zip archive into a folder. Every entry name is checked before anything is written:
// an absolute name, a drive or a ".." that climbs out of the target refuses the whole archive.
#include <filesystem>

namespace Dorva {

class ZipUnpacker {
public:
    /// Writes the entries under `target` in archive order; folder entries only make folders.
    /// Throws `Format` for an unreadable or hostile archive and `IO` for a write failure; the
    /// target may then hold part of the archive.
    static void Unpack(const std::filesystem::path& archive, const std::filesystem::path& target);
};

}  // namespace Dorva
