/*
 * Exercises the table of stored files, which says for each name whether the file is read in place
 * from the static folder or from a versioned copy in the assets folder. StoredFilesTest writes the
 * index, runs Assets::InitializeLocal and looks at both the table and the copies on disk.
 * UpdateListTest builds the table from an installed update list instead, whose package, version
 * and digests have to match. Several tests initialise more than once, because the result also
 * depends on what earlier starts left in the assets folder.
 */
#include "CatalogueFixture.h"
#include "core/assets/StoredFiles.h"
#include "core/assets/UpdateLists.h"
#include "core/storage/FileHelper.h"

namespace Dorva::Testing {
namespace {

class StoredFilesTest : public CatalogueFixture {
protected:
    // A line holds name, version and flag, separated by commas. Flag 0 leaves the file where it is
    // and 1 has it copied under its version.
    void Index(const std::string& lines) { WriteText(staticFolder() / "VqPkgAssets.dat", lines); }
    const StoredFile* Entry(const std::string& name) { return Assets::storedFiles().Find(name); }
};

TEST_F(StoredFilesTest, IndexLinesBecomeEntriesInPlaceOrCopied) {
    WriteText(staticFolder() / "ui/main.awb", "main");
    WriteText(staticFolder() / "ui/cr.awb", "cr");
    WriteText(staticFolder() / "snd/Init.bnk", "bank");
    // The spaces around the first name are trimmed. The carriage return after ui/cr.awb's flag
    // makes it read as something other than 0, so that file is copied too. The line with two
    // fields and the empty one add nothing, which leaves four entries.
    Index(" ui/place.awb ,3,0\nui/main.awb,12,1\nui/cr.awb,4,0\r\nsnd/Init.bnk,2,1\nui/two,1\n\n");
    Assets::InitializeLocal();

    struct Expect {
        const char* name;
        const char* location;
        bool inAssets;
    };
    for (const Expect& each :
         {Expect{"ui/place.awb", "/", false}, Expect{"ui/main.awb", "12", true},
          Expect{"ui/cr.awb", "4", true}, Expect{"snd/Init.bnk", "2", true}}) {
        SCOPED_TRACE(each.name);
        const StoredFile* entry = Entry(each.name);
        ASSERT_NE(entry, nullptr);
        // A copied file's location is its version, while a file left in place has "/" and its
        // version 3 does not appear.
        EXPECT_EQ(entry->location, each.location);
        EXPECT_EQ(entry->inAssetsFolder, each.inAssets);
    }
    EXPECT_EQ(Assets::storedFiles().size(), 4u);
    // The version goes before the extension: ui/main.awb at version 12 is stored as
    // ui/main,12.awb.
    EXPECT_EQ(ReadText(assetsFolder() / "ui/main,12.awb"), "main");
    EXPECT_EQ(ReadText(assetsFolder() / "ui/cr,4.awb"), "cr");
    // The index is kept byte for byte beside the copies.
    EXPECT_EQ(ReadText(assetsFolder() / "CacheLocalIndex"),
              ReadText(staticFolder() / "VqPkgAssets.dat"));
    // Writing and finding copies agree, sound banks included.
    EXPECT_EQ(Assets::GetSoundFullPathByZUV("snd/Init.bnk"),
              (assetsFolder() / "snd/Init,2.bnk").string());
    EXPECT_EQ(Assets::GetSoundFullPath("snd/Init.bnk"),
              (assetsFolder() / "snd/Init,2.bnk").string());
    // Listed but not copied, so the path leads to the static folder under the plain name.
    EXPECT_EQ(Assets::GetSoundFullPath("ui/place.awb"), (staticFolder() / "ui/place.awb").string());
    // A name the table does not hold falls back to the streaming folder.
    EXPECT_EQ(Assets::GetSoundFullPath("video/intro.mp4"),
              (m_root / "streaming/video/intro.mp4").string());
    // This lookup always answers within the assets folder; an unlisted name simply gets no
    // version.
    EXPECT_EQ(Assets::GetSoundFullPathByZUV("snd/Other.bnk"),
              (assetsFolder() / "snd/Other.bnk").string());
}

TEST_F(StoredFilesTest, LaterStartsCopyOnlyWhatChangedOrIsMissing) {
    WriteText(staticFolder() / "a.awb", "a1");
    WriteText(staticFolder() / "b.awb", "b1");
    Index("a.awb,1,1\nb.awb,1,1\n");
    Assets::InitializeLocal();

    // Unchanged versions are not copied again: the packaged files may even be gone.
    fs::remove(staticFolder() / "a.awb");
    fs::remove(staticFolder() / "b.awb");
    Assets::InitializeLocal();
    EXPECT_EQ(ReadText(assetsFolder() / "a,1.awb"), "a1");

    WriteText(staticFolder() / "a.awb", "a2");
    WriteText(staticFolder() / "b.awb", "b1");
    // The version of b.awb stays 1, so only the missing file can cause this copy. For a.awb it is
    // the version going from 1 to 2, which also removes the old copy.
    fs::remove(assetsFolder() / "b,1.awb");
    Index("a.awb,2,1\nb.awb,1,1\n");
    Assets::InitializeLocal();
    EXPECT_FALSE(fs::exists(assetsFolder() / "a,1.awb"));
    EXPECT_EQ(ReadText(assetsFolder() / "a,2.awb"), "a2");
    EXPECT_EQ(ReadText(assetsFolder() / "b,1.awb"), "b1");
}

TEST_F(StoredFilesTest, FailedCopyLeavesNothingAndIsTriedAgain) {
    Index("late.awb,1,1\n");
    ExpectLogged("cannot copy");
    Assets::InitializeLocal();
    EXPECT_FALSE(fs::exists(assetsFolder() / "late,1.awb"));
    // The copy's temporary .part name must be gone as well as the final one, so a half-written
    // file is never taken for a finished one.
    EXPECT_FALSE(fs::exists(assetsFolder() / "late,1.awb.part"));

    WriteText(staticFolder() / "late.awb", "late");
    // The index has not changed since the failed start, so an equal index must not be enough to
    // skip the copy.
    Assets::InitializeLocal();
    EXPECT_EQ(ReadText(assetsFolder() / "late,1.awb"), "late");
}

TEST_F(StoredFilesTest, NamesThatLeaveTheirFolderAreRefused) {
    WriteText(m_root / "secret.txt", "secret");
    // The check holds for either flag: the climbing name asks to be copied and the absolute one to
    // be read in place. Each refused line is logged and skipped, and ok.awb still gets its entry.
    Index("../../secret.txt,1,1\nok.awb,1,0\n/etc/passwd,1,0\n");
    ExpectLogged("leaves its folder");
    ExpectLogged("leaves its folder");
    Assets::InitializeLocal();
    EXPECT_EQ(Assets::storedFiles().size(), 1u);
    EXPECT_NE(Entry("ok.awb"), nullptr);
}

TEST_F(StoredFilesTest, VersionsThatAreNoPlainNameAreRefused) {
    WriteText(staticFolder() / "a.awb", "data");
    WriteText(staticFolder() / "b.awb", "data");
    // The version becomes part of the copy's file name, so a slash or ".." in it could lead out of
    // the assets folder just as a name could.
    Index("a.awb,x/../../../../escaped,1\nb.awb,..,1\nok.awb,2,1\n");
    ExpectLogged("which is no plain name");
    ExpectLogged("which is no plain name");
    WriteText(staticFolder() / "ok.awb", "data");
    Assets::InitializeLocal();
    EXPECT_EQ(Assets::storedFiles().size(), 1u);
    EXPECT_EQ(Entry("a.awb"), nullptr);
    EXPECT_EQ(Entry("b.awb"), nullptr);
    EXPECT_NE(Entry("ok.awb"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(m_root / "escaped.awb"));
}

TEST_F(StoredFilesTest, ANameListedTwiceStopsInitialisation) {
    Index("a.awb,1,0\na.awb,2,0\n");
    // Here a duplicate throws, where a bad name is merely skipped. The first entry is already in
    // the table and stays there.
    EXPECT_THROW(Assets::InitializeLocal(), Orrin::Error);
    EXPECT_NE(Entry("a.awb"), nullptr);
}

TEST_F(StoredFilesTest, RunningTwiceGivesTheSameTable) {
    Package({{"ui.awb", {{"Assets/ResourcesAB/UI/A.bytes", "a"}}}});
    Assets::InitializeLocal();
    auto first = Assets::storedFiles().entries();
    Assets::InitializeLocal();
    ASSERT_EQ(Assets::storedFiles().entries().size(), first.size());
    // The bundle list is rebuilt and not appended to, or it would hold two.
    EXPECT_EQ(Assets::bundles().size(), 1u);
}

class UpdateListTest : public StoredFilesTest {
protected:
    UpdateListTest() {
        // A list is accepted only if its package and version equal the ones written here.
        WriteText(staticFolder() / "PackageInfo.json",
                  R"({"package": "com.test", "version": "1.0"})");
        // Puts version 13 where an earlier download would have left it, since nothing in these
        // tests copies it there.
        WriteText(assetsFolder() / "ui/main,13.awb", "new main");
    }
    UpdateList List() {
        // A plain location such as "13" is a version in the assets folder; one starting with a
        // slash means the file in the package. The digest of ui/old.awb is left empty for the test
        // to fill in.
        return {"com.test",
                "1.0",
                {{"ui/main.awb", "13", FileHelper::Md5Hex(std::string_view("new main"))},
                 {"ui/old.awb", "/1", ""}}};
    }
};

TEST_F(UpdateListTest, AMatchingListIsUsed) {
    UpdateList list = List();
    WriteText(staticFolder() / "ui/old.awb", "old");
    list.files[1].md5 = FileHelper::Md5Hex(std::string_view("old"));
    UpdateLists::Install(UpdateLists::Kind::Hot, list);
    Assets::Initialize(Assets::ResourceLocation::HotUpdate);
    ASSERT_NE(Entry("ui/main.awb"), nullptr);
    EXPECT_TRUE(Entry("ui/main.awb")->inAssetsFolder);
    EXPECT_FALSE(Entry("ui/old.awb")->inAssetsFolder);
    EXPECT_EQ(Assets::LoadBytes("ui/main.awb"), Bytes({'n', 'e', 'w', ' ', 'm', 'a', 'i', 'n'}));

    // Any other number reads the package-update list, which is not there.
    Assets::Initialize(7);
    // The entries from the hot-update list must not linger: the missing list gives an empty table.
    EXPECT_EQ(Assets::storedFiles().size(), 0u);
}

TEST_F(UpdateListTest, AListThatDoesNotMatchIsReportedAndNotUsed) {
    struct Case {
        const char* name;
        std::function<void(UpdateList&)> change;
        const char* logged;
    };
    // Each case spoils one thing in a list that is otherwise valid. Location "14" fails because
    // just version 13 is on disk.
    const std::vector<Case> cases = {
        {"other version", [](UpdateList& l) { l.packageVersion = "0.9"; },
         "belongs to the package"},
        {"other package", [](UpdateList& l) { l.package = "com.other"; }, "belongs to the package"},
        {"wrong digest", [](UpdateList& l) { l.files[0].md5 = std::string(32, '0'); },
         "does not match"},
        {"missing file", [](UpdateList& l) { l.files[0].location = "14"; }, "is missing"},
        {"escaping name", [](UpdateList& l) { l.files[0].name = "../x.awb"; }, "leaves its folder"},
        {"name listed twice", [](UpdateList& l) { l.files.push_back(l.files[0]); },
         "is listed twice"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        UpdateList list = List();
        // Removes ui/old.awb, which has neither a file nor a digest here and would add a mismatch
        // of its own.
        list.files.pop_back();
        each.change(list);
        UpdateLists::Install(UpdateLists::Kind::Package, list);
        ExpectLogged(each.logged);
        Assets::Initialize(Assets::ResourceLocation::PkgUpdate);
        // One bad file discards the whole list, so not even a valid entry listed before it
        // remains.
        EXPECT_EQ(Assets::storedFiles().size(), 0u);
    }
    WriteText(UpdateLists::PathOf(UpdateLists::Kind::Package), "{not json");
    ExpectLogged("is not used");
    Assets::Initialize(Assets::ResourceLocation::PkgUpdate);
}

}  // namespace
}  // namespace Dorva::Testing
