/*
 * Reads, replaces and appends files, and computes MD5 digests. The reading methods share
 * `ReadAll`, which separates a missing file from a real failure. Both replacing methods end in
 * `ReplaceFile`, which fills a temporary file and renames it over the target. `AppendText` writes
 * into the file itself, so a failure there can leave part of the new text behind.
 */
#include "core/storage/FileHelper.h"

#include "base/Error.h"

#include <openssl/evp.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

namespace Dorva {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowIO(const fs::path& path, int error) {
    Orrin::Throw(Orrin::ErrorKind::IO, path.string() + ": " + std::strerror(error));
}

std::optional<std::string> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        int error = errno;
        // ENOTDIR means that a parent in the path is a plain file, so the target cannot exist
        // either.
        if (error == ENOENT || error == ENOTDIR) {
            return std::nullopt;
        }
        ThrowIO(path, error);
    }
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        ThrowIO(path, EIO);
    }
    return content;
}

void CreateParent(const fs::path& path) {
    fs::path parent = path.parent_path();
    // A bare file name has no parent, and there is nothing to create for it.
    if (!parent.empty()) {
        std::error_code error;
        fs::create_directories(parent, error);
        if (error) {
            Orrin::Throw(Orrin::ErrorKind::IO, parent.string() + ": " + error.message());
        }
    }
}

/// Writes every byte; the error number of a failed write, or 0.
int WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // The system may take only part of the data: if it accepts 4 of 10 bytes, the pointer
        // moves on by 4 and the loop goes round for the other 6.
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A signal arrived before any byte was written, so the same call is simply repeated.
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Written beside the target, flushed to the disk, then renamed over it: readers and a crash
// see the whole old file or the whole new one.
void ReplaceFile(const fs::path& path, const char* data, std::size_t size) {
    CreateParent(path);
    static thread_local std::mt19937_64 random{std::random_device{}()};
    // The temporary file must stay in the target's folder, because a rename is a single step only
    // within one file system. The random number makes it unlikely that two writers pick the same
    // name.
    fs::path temporary = path;
    temporary += ".tmp" + std::to_string(random() % 1000000000);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ThrowIO(path, errno);
    }
    if (int error = WriteAll(fd, data, size); error != 0) {
        ::close(fd);
        ::unlink(temporary.c_str());
        ThrowIO(path, error);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on a file with missing content. The descriptor is closed even when the flush failed, and the
    // first error is the one reported.
    int error = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        ThrowIO(path, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, because `unlink` may overwrite errno.
        error = errno;
        ::unlink(temporary.c_str());
        ThrowIO(path, error);
    }
}

}  // namespace

std::string FileHelper::Md5Hex(std::span<const std::uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3F becomes "3f". MD5 yields 16 bytes, hence 32 digits.
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 15];
    }
    return text;
}

std::string FileHelper::Md5Hex(std::string_view bytes) {
    return Md5Hex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Loads the whole file into memory before hashing it.
std::string FileHelper::GetMD5Hash(const fs::path& path) {
    auto content = ReadAll(path);
    return content ? Md5Hex(*content) : std::string();
}

std::string FileHelper::GetMD5Hash(const Bytes* buffer) {
    return buffer == nullptr ? std::string() : Md5Hex(*buffer);
}

std::optional<Bytes> FileHelper::ReadBytes(const fs::path& path) {
    auto content = ReadAll(path);
    if (!content) {
        return std::nullopt;
    }
    return Bytes(content->begin(), content->end());
}

std::optional<std::string> FileHelper::ReadString(const fs::path& path) {
    auto content = ReadAll(path);
    // A byte-order mark some editor left is not part of the text.
    if (content && content->starts_with("\xEF\xBB\xBF")) {
        content->erase(0, 3);
    }
    return content;
}

void FileHelper::WriteBytes(const fs::path& path, std::span<const std::uint8_t> data) {
    ReplaceFile(path, reinterpret_cast<const char*>(data.data()), data.size());
}

void FileHelper::WriteString(const fs::path& path, std::string_view content) {
    ReplaceFile(path, content.data(), content.size());
}

void FileHelper::AppendText(const fs::path& path, std::string_view content) {
    // O_CREAT below makes the file but not its folders, so these have to come first.
    if (!fs::exists(path)) {
        CreateParent(path);
    }
    // O_APPEND puts each write at the current end of the file, even when another process has added
    // to it in the meantime.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        ThrowIO(path, errno);
    }
    if (int error = WriteAll(fd, content.data(), content.size()); error != 0) {
        ::close(fd);
        ThrowIO(path, error);
    }
    if (::close(fd) != 0) {
        ThrowIO(path, errno);
    }
}

}  // namespace Dorva
