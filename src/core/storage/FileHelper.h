#pragma once
// Whole-file reads and writes of bytes or UTF-8 text (never with a byte-order mark), appends,
// and MD5 digests as 32 lower-case hexadecimal digits.
//
// A missing file is an expected answer (null or the empty digest); any other file failure
// throws an `IO` error with the system's message. Writes replace a file in one step: a crash
// leaves either the old bytes or the new ones.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Dorva {

using Bytes = std::vector<std::uint8_t>;

class FileHelper {
public:
    /// The digest of the file's bytes; the empty text when the file does not exist.
    static std::string GetMD5Hash(const std::filesystem::path& path);
    /// The digest of the bytes; the empty text for null.
    static std::string GetMD5Hash(const Bytes* buffer);
    static std::string Md5Hex(std::span<const std::uint8_t> bytes);
    static std::string Md5Hex(std::string_view bytes);

    static std::optional<Bytes> ReadBytes(const std::filesystem::path& path);
    static std::optional<std::string> ReadString(const std::filesystem::path& path);
    /// Creates the folder with its missing parents, then replaces the file.
    static void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> data);
    static void WriteString(const std::filesystem::path& path, std::string_view content);
    /// Creates the folder when the file is missing, then appends.
    static void AppendText(const std::filesystem::path& path, std::string_view content);
};

}  // namespace Dorva
