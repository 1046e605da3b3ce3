// Update lists arrive with a downloaded update: any text must read as a list or be refused,
// a list written from one read must read as the same list, and an installed list must be
// used or refused with a logged reason.
#include "CatalogueFolders.h"
#include "base/Error.h"
#include "core/assets/AssetFolders.h"
#include "core/assets/StoredFiles.h"
#include "core/assets/UpdateLists.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::string written = Dorva::UpdateLists::Write(Dorva::UpdateLists::Parse(text));
        if (Dorva::UpdateLists::Write(Dorva::UpdateLists::Parse(written)) != written) {
            std::abort();
        }
    } catch (const Orrin::Error&) {
    }
    Dorva::Fuzzing::CatalogueFolders folders;
    folders.Write(Dorva::AssetFolders::PackageInfo(), R"({"package":"p","version":"1"})");
    folders.Write(folders.StaticFolder() / "a.awb", "a");
    folders.Write(Dorva::UpdateLists::PathOf(Dorva::UpdateLists::Kind::Hot), text);
    if (auto pairs = Dorva::UpdateLists::Read(Dorva::UpdateLists::Kind::Hot)) {
        Dorva::StoredFiles table;
        table.FillFromList(*pairs);  // a list that was taken must fill the table
    }
    return 0;
}
