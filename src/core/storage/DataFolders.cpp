/*
 * Keeps the two folders the host hands over in shared state and gives them out by reference,
 * throwing as long as the requested one is unset.
 */
#include "core/storage/DataFolders.h"

#include "base/Error.h"
#include "base/Services.h"

namespace Dorva {

namespace {

struct DataFolderState {
    std::filesystem::path persistent;
    std::filesystem::path streaming;
};

// An empty path counts as unset, so storing one withdraws the folder again. The result refers to
// the stored path itself: a caller that must keep the old value across a later setter call needs a
// copy.
const std::filesystem::path& Checked(const std::filesystem::path& folder, const char* what) {
    if (folder.empty()) {
        Orrin::Throw(Orrin::ErrorKind::InvalidOperation, std::string(what) + " is not set");
    }
    return folder;
}

}  // namespace

void DataFolders::SetPersistentDataPath(const std::filesystem::path& folder) {
    Orrin::Services::Get<DataFolderState>().persistent = folder;
}

void DataFolders::SetStreamingAssetsPath(const std::filesystem::path& folder) {
    Orrin::Services::Get<DataFolderState>().streaming = folder;
}

const std::filesystem::path& DataFolders::PersistentDataPath() {
    return Checked(Orrin::Services::Get<DataFolderState>().persistent, "the data folder");
}

const std::filesystem::path& DataFolders::StreamingAssetsPath() {
    return Checked(Orrin::Services::Get<DataFolderState>().streaming,
                   "the streaming-assets folder");
}

}  // namespace Dorva
