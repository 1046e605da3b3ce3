/*
 * Writes bundles to a temporary folder, opens them again and follows the assets through loading,
 * references, unloading and the pass that frees unused ones. Readers registered by type name turn
 * an entry's bytes into an object, and a small holder type defined here makes one asset refer to
 * another through the reader's lookup. Two kinds of handle carry the lifetime checks: Shared holds
 * an asset against the unload pass, while Ref only watches whether it is alive. Neither prevents a
 * bundle from destroying its objects when it is unloaded with true.
 */
#include "host/assets/AssetBundle.h"
#include "host/assets/AssetReaders.h"
#include "host/assets/AssetStore.h"
#include "host/assets/BundleWriter.h"
#include "host/assets/Resources.h"
#include "host/assets/TextAsset.h"
#include "host/object/Fields.h"
#include "support/HostFixture.h"

#include <filesystem>
#include <fstream>

namespace Orrin {
namespace {

namespace fs = std::filesystem;

/// An asset that holds another one, named by the text of its file.
class Holder final : public Asset {
    ORRIN_OBJECT(Holder, Asset)
public:
    Shared<Object> held;
};

}  // namespace
ORRIN_DEFINE_TYPE(Holder, "Test.Holder")
namespace {

class AssetBundleTest : public Testing::HostFixture {
protected:
    AssetBundleTest() {
        // The seed and the test's name go into the folder name so that different tests do not
        // write over each other's files. What an earlier run left under the same name is removed
        // first.
        m_folder = fs::temp_directory_path() /
                   ("bundles-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        AssetReaders::Register(
            "Test.Holder", AssetReader{[](const AssetSource& source) {
                auto* holder = new Holder();
                // The new holder gets its owner before the lookup runs, because the lookup may
                // load further assets.
                Shared<Object> made(holder);
                // The whole content of the entry is the path of the asset to hold, so the test
                // files must not end in a line break.
                std::string path(source.bytes.begin(), source.bytes.end());
                holder->held = static_cast<Object*>(source.lookup(path, TextAsset::StaticType()));
                return made;
            }});
    }
    ~AssetBundleTest() override { fs::remove_all(m_folder); }

    fs::path Write(const std::string& file, BundleWriter& writer) {
        fs::path path = m_folder / file;
        writer.WriteTo(path);
        return path;
    }
    // The damage test flips the byte 20 places from the end and expects that to hit ui/long.json.
    // The scene text added last is 15 bytes long, so changing the entries, their sizes or their
    // order can move the flip into another entry.
    fs::path Sample() {
        BundleWriter writer;
        writer.Add("ui/hello.txt", "Orrin.TextAsset", std::string_view("hello"));
        writer.Add("ui/long.json", "Orrin.TextAsset", std::string(4000, 'x'), true);
        writer.Add("scenes/Main.scene", "Orrin.Scene", std::string_view("{\"name\":\"Main\"}"));
        return Write("sample.bundle", writer);
    }

    fs::path m_folder;
};

std::string TextOf(Object* object) {
    auto* text = dynamic_cast<TextAsset*>(object);
    return text ? text->text() : "<none>";
}

TEST_F(AssetBundleTest, ReadsWhatWasWrittenByNameAndType) {
    AssetBundle* bundle = AssetBundle::LoadFromFile(Sample());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"ui/hello.txt", "ui/long.json"}));
    // Scenes are listed apart from assets, which is also why loading all text assets below yields
    // two objects and not three.
    EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"scenes/Main.scene"});
    EXPECT_EQ(TextOf(bundle->LoadAsset("ui/hello.txt", TextAsset::StaticType())), "hello");
    EXPECT_EQ(TextOf(bundle->LoadAsset("ui/long.json", Object::StaticType())),
              std::string(4000, 'x'));
    // Asking for an existing name with a type that does not fit gives null, just like a name that
    // is not there.
    EXPECT_EQ(bundle->LoadAsset("ui/hello.txt", Holder::StaticType()), nullptr);
    EXPECT_EQ(bundle->LoadAsset("ui/missing.txt", TextAsset::StaticType()), nullptr);
    EXPECT_EQ(bundle->LoadAllAssets(TextAsset::StaticType()).size(), 2u);
    EXPECT_EQ(AssetBundle::FindSceneText("Main"), "{\"name\":\"Main\"}");
    // Loading twice must give the same object, not a second copy.
    EXPECT_EQ(bundle->LoadAsset("ui/hello.txt", TextAsset::StaticType()),
              bundle->LoadAsset("ui/hello.txt", TextAsset::StaticType()));
}

TEST_F(AssetBundleTest, SameEntriesGiveTheSameBytes) {
    auto build = [] {
        BundleWriter writer;
        writer.Add("a.txt", "Orrin.TextAsset", std::string(500, 'a'), true);
        writer.Add("b.txt", "Orrin.TextAsset", std::string_view("b"));
        return writer.Finish();
    };
    // Anything that differs between two runs, such as a time stamp or an unordered container in
    // the written index, would break this.
    EXPECT_EQ(build(), build());
}

TEST_F(AssetBundleTest, RefusesDamagedFiles) {
    const fs::path good = Sample();
    std::ifstream in(good, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    struct Case {
        const char* name;
        std::function<void(std::vector<char>&)> damage;
        // Header, index and total size are checked on opening, so damage there refuses the whole
        // bundle.
        bool opens;  // damage in an entry shows only when that entry loads
    };
    const std::vector<Case> cases = {
        {"truncated header", [](auto& b) { b.resize(10); }, false},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }, false},
        {"index byte flipped", [](auto& b) { b[20] ^= 1; }, false},
        {"data cut short", [](auto& b) { b.resize(b.size() - 5); }, false},
        {"data byte flipped", [](auto& b) { b[b.size() - 20] ^= 1; }, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case damages its own copy of the bytes, so the damages do not add up.
        std::vector<char> damaged = bytes;
        each.damage(damaged);
        fs::path path = m_folder / "damaged.bundle";
        // The temporary stream is closed at the end of this statement, so the file is complete on
        // disk before it is opened as a bundle.
        std::ofstream(path, std::ios::binary)
            .write(damaged.data(), std::streamsize(damaged.size()));
        ExpectLogged(each.opens ? "is damaged" : "cannot open the bundle");
        AssetBundle* bundle = AssetBundle::LoadFromFile(path);
        EXPECT_EQ(bundle != nullptr, each.opens);
        if (bundle) {
            EXPECT_EQ(bundle->LoadAsset("ui/long.json", TextAsset::StaticType()), nullptr);
            // A file that is still open as a bundle is refused when opened again, so it must be
            // released before the path is used for another case.
            bundle->Unload(true);
        }
    }
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysObjectsAndReopeningHandsThemOutAgain) {
    const fs::path path = Sample();
    AssetBundle* bundle = AssetBundle::LoadFromFile(path);
    ExpectLogged("is open already");
    EXPECT_EQ(AssetBundle::LoadFromFile(path), nullptr);
    // The handle only watches the object. That it is still alive after the unload with false is
    // therefore the doing of the unload, not of this test.
    Ref<Object> hello = bundle->LoadAsset("ui/hello.txt", TextAsset::StaticType());
    bundle->Unload(false);
    ASSERT_TRUE(hello);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());

    bundle = AssetBundle::LoadFromFile(path);
    ASSERT_NE(bundle, nullptr);
    // The reopened bundle finds the object that survived its predecessor and hands it out again
    // instead of reading a new one. It also takes charge of it, so the unload with true destroys
    // it.
    EXPECT_TRUE(hello.SameAs(bundle->LoadAsset("ui/hello.txt", TextAsset::StaticType())));
    bundle->Unload(true);
    EXPECT_FALSE(hello);
}

TEST_F(AssetBundleTest, DestroyedUnderItsHoldersTheAssetTestsFalseAndStaysSafe) {
    AssetBundle* bundle = AssetBundle::LoadFromFile(Sample());
    // A Shared hold does not keep the asset from being destroyed by the unload. It tests false
    // afterwards, and letting go of it must still work although its object is gone.
    Shared<Object> held(bundle->LoadAsset("ui/hello.txt", TextAsset::StaticType()));
    bundle->Unload(true);
    EXPECT_FALSE(held);
    held.Reset();
}

TEST_F(AssetBundleTest, AsynchronousLoadFinishesInTheNextFrame) {
    AssetBundle* bundle = AssetBundle::LoadFromFile(Sample());
    Shared<AssetRequest> request = bundle->LoadAssetAsync("ui/hello.txt", TextAsset::StaticType());
    std::string seen;
    request->OnDone([&](Object* asset) { seen = TextOf(asset); });
    // The request must not finish within the call that made it, so that a caller has time to
    // attach its callback.
    EXPECT_FALSE(request->isDone());
    Frames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(seen, "hello");

    // The bundle goes away before the frame that would finish this request. It must still
    // complete, with a null asset, or a caller waiting for it would wait forever.
    Shared<AssetRequest> orphan = bundle->LoadAssetAsync("ui/hello.txt", TextAsset::StaticType());
    bundle->Unload(false);
    Frames(1);
    EXPECT_TRUE(orphan->isDone());
    EXPECT_EQ(orphan->asset(), nullptr);
}

TEST_F(AssetBundleTest, ReferencesReachIntoOtherOpenBundlesAndTheBuiltInResources) {
    BundleWriter art;
    art.Add("art/name.txt", "Orrin.TextAsset", std::string_view("from art"));
    BundleWriter builtIn;
    builtIn.Add("Launch/Text.txt", "Orrin.TextAsset", std::string_view("built in"));
    BundleWriter ui;
    // The three holders take different routes: a full path in another open bundle, a built-in
    // resource named without its extension, and a short name that resolves only below a reference
    // root.
    ui.Add("ui/a.holder", "Test.Holder", std::string_view("art/name.txt"));
    ui.Add("ui/b.holder", "Test.Holder", std::string_view("Launch/Text"));
    ui.Add("ui/c.holder", "Test.Holder", std::string_view("name.txt"));
    ASSERT_NE(AssetBundle::LoadFromFile(Write("art.bundle", art)), nullptr);
    ASSERT_TRUE(Resources::Mount(Write("builtin.bundle", builtIn)));
    AssetBundle* bundle = AssetBundle::LoadFromFile(Write("ui.bundle", ui));

    auto* a = bundle->LoadAsset<Holder>("ui/a.holder");
    auto* b = bundle->LoadAsset<Holder>("ui/b.holder");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(TextOf(a->held.TryGet()), "from art");
    EXPECT_EQ(TextOf(b->held.TryGet()), "built in");
    // Must come before the third holder is loaded, because its reader looks the reference up
    // during the load. With the root in front, "name.txt" becomes "art/name.txt".
    AssetBundle::SetReferenceRoots({"art/"});
    EXPECT_EQ(TextOf(bundle->LoadAsset<Holder>("ui/c.holder")->held.TryGet()), "from art");
    EXPECT_EQ(TextOf(Resources::Load<TextAsset>("Launch/Text.txt")), "built in");
    EXPECT_EQ(Resources::Load<TextAsset>("Launch/Other"), nullptr);
}

TEST_F(AssetBundleTest, UnloadPassFreesWhatNobodyHolds) {
    BundleWriter writer;
    writer.Add("x/held.txt", "Orrin.TextAsset", std::string_view("held"));
    writer.Add("x/inner.txt", "Orrin.TextAsset", std::string_view("inner"));
    writer.Add("x/outer.holder", "Test.Holder", std::string_view("x/inner.txt"));
    AssetBundle* bundle = AssetBundle::LoadFromFile(Write("x.bundle", writer));
    Shared<Object> held(bundle->LoadAsset("x/held.txt", TextAsset::StaticType()));
    // Neither watching handle counts as a holder. The inner text is held by the outer asset alone,
    // and nothing holds the outer one.
    Ref<Object> outer = bundle->LoadAsset("x/outer.holder", Holder::StaticType());
    Ref<Object> inner = bundle->LoadAsset("x/inner.txt", TextAsset::StaticType());
    ASSERT_TRUE(outer && inner);

    Shared<AssetRequest> pass = Resources::UnloadUnusedAssets();
    // The call only schedules the pass, and objects stay valid until the next frame.
    EXPECT_TRUE(outer);
    Frames(1);
    EXPECT_TRUE(pass->isDone());
    EXPECT_TRUE(held);
    EXPECT_FALSE(outer);
    // The inner asset goes in the same pass as its only holder, so one pass follows a whole chain.
    // The one text that is still held is all that remains in the store.
    EXPECT_FALSE(inner);
    EXPECT_EQ(AssetStore::count(), 1u);
}

}  // namespace
}  // namespace Orrin
