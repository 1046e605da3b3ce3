/*
 * Stores a template as bundle text, loads it back and copies it into the scene. The registered
 * reader has two parts, one that parses the entry into a template and one that picks the object to
 * hand out for it. The same entry can therefore be loaded as a scene object or as the template
 * itself, and a copy made from its root must outlive the bundle.
 */
#include "host/assets/AssetBundle.h"
#include "host/assets/AssetReaders.h"
#include "host/assets/BundleWriter.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/scene/Template.h"
#include "support/HostFixture.h"

#include <filesystem>

namespace Orrin {
namespace {

namespace fs = std::filesystem;

/// Templates read from bundles the way the client registers them.
class TemplateBundleTest : public Testing::HostFixture {
protected:
    TemplateBundleTest() {
        AssetReaders::Register(
            "Orrin.Template",
            AssetReader{[](const AssetSource& source) {
                            // A view over the entry's bytes, not a copy, so it is only good while
                            // the source's bytes are there, which covers the parsing in the next
                            // statement.
                            std::string_view text(
                                reinterpret_cast<const char*>(source.bytes.data()),
                                source.bytes.size());
                            return Shared<Object>(
                                Template::Read(text, std::string(source.name), source.lookup));
                        },
                        [](Object& asset) { return &static_cast<Template&>(asset).root(); }});
        m_path = fs::temp_directory_path() / "template-bundle-test.bundle";
    }
    ~TemplateBundleTest() override { fs::remove(m_path); }
    fs::path m_path;
};

TEST_F(TemplateBundleTest, ATemplateLoadsAsItsRootAndCopiesWake) {
    BundleWriter writer;
    writer.Add("UI/Main.prefab", "Orrin.Template",
               std::string_view(R"({"name": "Main", "children": [{"name": "Child"}]})"), true);
    writer.WriteTo(m_path);
    AssetBundle* bundle = AssetBundle::LoadFromFile(m_path);
    ASSERT_NE(bundle, nullptr);
    auto* root = bundle->LoadAsset<SceneObject>("UI/Main.prefab");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Main");
    EXPECT_TRUE(root->isTemplate());
    // The same name asked for by the template's own type gives the template instead of its root.
    EXPECT_NE(bundle->LoadAsset("UI/Main.prefab", Template::StaticType()), nullptr);

    SceneObject& copy = SceneObject::Copy(*root);
    EXPECT_EQ(copy.transform().childCount(), 1);
    // The template mark must not pass to the copy, while the child does.
    EXPECT_FALSE(copy.isTemplate());
    // Destroys the template along with the bundle, which shows that the copy shares no object with
    // it.
    bundle->Unload(true);
    EXPECT_TRUE(copy.alive());
}

}  // namespace
}  // namespace Orrin
