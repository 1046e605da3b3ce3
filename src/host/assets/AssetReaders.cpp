/*
 * Keeps one table of readers by asset type name and decides which object a typed load hands out.
 * The bundle code finds a reader here, makes the asset with it, and passes both to HandOut.
 */
#include "host/assets/AssetReaders.h"

#include "base/Services.h"
#include "host/assets/TextAsset.h"
#include "host/object/SceneObject.h"

#include <map>

namespace Orrin {

namespace {

struct ReaderState {
    std::map<std::string, AssetReader, std::less<>> readers;

    ReaderState() {
        readers.emplace(TextAsset::StaticType().name(),
                        AssetReader{[](const AssetSource& source) {
                                        // The bytes are copied because the source only views a
                                        // buffer that belongs to the loader.
                                        Shared<Object> made(new TextAsset(std::vector<std::uint8_t>(
                                            source.bytes.begin(), source.bytes.end())));
                                        return made;
                                    },
                                    {},
                                    false});
    }
};

}  // namespace

void AssetReaders::Register(std::string typeName, AssetReader reader) {
    Services::Get<ReaderState>().readers.insert_or_assign(std::move(typeName), std::move(reader));
}

const AssetReader* AssetReaders::Find(std::string_view typeName) {
    auto& readers = Services::Get<ReaderState>().readers;
    auto it = readers.find(typeName);
    // A std::map does not move its nodes, so the pointer survives later registrations; registering
    // the same type again changes the reader it points to.
    return it == readers.end() ? nullptr : &it->second;
}

// The asset itself is tested before its root, so asking for plain Object gives the asset, not the
// scene object inside it. Components are looked up on the root alone.
Object* AssetReaders::HandOut(Object& asset, const AssetReader& reader, const TypeInfo& type) {
    if (asset.type().IsA(type)) {
        return &asset;
    }
    if (!reader.rootOf) {
        return nullptr;
    }
    SceneObject* root = reader.rootOf(asset);
    if (root == nullptr) {
        return nullptr;
    }
    if (SceneObject::StaticType().IsA(type)) {
        return root;
    }
    return type.isComponent() ? root->GetComponent(type) : nullptr;
}

}  // namespace Orrin
