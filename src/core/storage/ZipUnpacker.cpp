/*
 * Extracts a zip archive in two passes. The first turns the entry names into relative paths and
 * throws at the first one `SafeRelative` rejects, before anything has been written. The second
 * creates the folders and copies the content out piece by piece. An error in the second pass
 * leaves the files written so far in place.
 */
#include "core/storage/ZipUnpacker.h"

#include "base/Error.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <vector>

namespace Dorva {

namespace fs = std::filesystem;

namespace {

// Closes the archive without writing any change to it. In `Unpack` the entry is declared after the
// archive, so it is closed first on every way out.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

[[noreturn]] void ThrowFormat(const fs::path& archive, const std::string& problem) {
    Orrin::Throw(Orrin::ErrorKind::Format, archive.string() + ": " + problem);
}

/// The entry's path below the target, or empty for a name that would leave it.
fs::path SafeRelative(std::string_view name) {
    // On POSIX systems both are ordinary characters in a file name, so the path checks below would
    // not see a Windows separator or drive letter.
    if (name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos) {
        return {};
    }
    // Resolves inner steps first: "a/../b" becomes "b" and passes, while "a/../../b" becomes
    // "../b" and is rejected.
    fs::path relative = fs::path(name).lexically_normal();
    if (relative.has_root_path()) {
        return {};
    }
    for (const fs::path& part : relative) {
        if (part == "..") {
            return {};
        }
    }
    return relative;
}

}  // namespace

void ZipUnpacker::Unpack(const fs::path& archivePath, const fs::path& target) {
    int code = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        // There is no archive handle to ask after a failed open, so the message is built from the
        // returned code.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        ThrowFormat(archivePath, message);
    }
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::vector<std::pair<zip_uint64_t, fs::path>> entries;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
        if (name == nullptr) {
            ThrowFormat(archivePath, zip_strerror(archive.get()));
        }
        fs::path relative = SafeRelative(name);
        // A name such as "a/.." normalises to ".", the target folder itself, and is refused as
        // well.
        if (relative.empty() || relative == ".") {
            ThrowFormat(archivePath, std::string("entry \"") + name + "\" leaves the target");
        }
        // The index is kept because the cleaned path may differ from the name stored in the
        // archive.
        entries.emplace_back(static_cast<zip_uint64_t>(i), relative);
    }
    std::vector<char> buffer(64 * 1024);
    for (const auto& [index, relative] : entries) {
        fs::path output = target / relative;
        std::error_code error;
        // A name with a trailing slash has no file part: "maps/" is created as a folder and the
        // loop moves on, while "maps/a.bin" needs only its parent "maps".
        fs::create_directories(relative.has_filename() ? output.parent_path() : output, error);
        if (error) {
            Orrin::Throw(Orrin::ErrorKind::IO, output.string() + ": " + error.message());
        }
        if (!relative.has_filename()) {
            continue;
        }
        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive.get(), index, 0));
        if (!entry) {
            ThrowFormat(archivePath, zip_strerror(archive.get()));
        }
        std::ofstream out(output, std::ios::binary | std::ios::trunc);
        if (!out) {
            Orrin::Throw(Orrin::ErrorKind::IO, output.string() + ": cannot be created");
        }
        zip_int64_t got;
        // Memory use stays at one 64 KiB buffer whatever the entry's size. Zero means the end of
        // the entry and a negative number an error, which is why the two are told apart after the
        // loop.
        while ((got = zip_fread(entry.get(), buffer.data(), buffer.size())) > 0) {
            out.write(buffer.data(), got);
        }
        if (got < 0) {
            ThrowFormat(archivePath, zip_file_strerror(entry.get()));
        }
        // Pushes out what is still buffered; a write that failed inside the loop also shows here,
        // because the stream keeps its error state.
        if (!out.flush()) {
            Orrin::Throw(Orrin::ErrorKind::IO, output.string() + ": write failed");
        }
    }
}

}  // namespace Dorva
