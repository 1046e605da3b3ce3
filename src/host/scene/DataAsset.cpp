/*
 * Reads a data asset in a fixed order: parse the text, find the type, check the keys, make the
 * object, fill its fields, run the fixups and then call OnAfterRead. Every failure throws, so a
 * caller gets a fully read object or none. Write produces the same form with the type as first
 * key, and Clone copies the fields directly without going through text.
 */
#include "host/scene/DataAsset.h"

#include "host/object/Fields.h"
#include "host/object/World.h"
#include "host/scene/AuthoredJson.h"
#include "host/scene/EntryKeys.h"

#include <fmt/format.h>

#include <memory>

namespace Orrin {

ORRIN_DEFINE_TYPE(DataAsset, "Orrin.DataAsset")

Shared<DataAsset> DataAsset::Read(std::string_view text, std::string file, AssetResolver resolver) {
    // Parsed before `file` is moved into the context, because syntax errors need the name too.
    Value tree = ParseAuthored(text, file);
    ReadContext context;
    context.file = std::move(file);
    context.resolveAsset = std::move(resolver);
    context.refuseUnknownKeys = true;
    if (tree.kind() != ValueKind::Map) {
        context.Fail("a data asset {\"type\": ..., fields...}", tree);
    }
    const ValueMap& map = *tree.AsMap();
    const Value* typeName = map.Find(Value("type"));
    // Pushed before the checks, so that their errors point at the "type" key.
    context.Push("type");
    if (typeName == nullptr || !typeName->isString()) {
        context.Fail("the name of a data asset type", typeName ? *typeName : Value());
    }
    const TypeInfo* type = Types::Find(typeName->AsString());
    if (type == nullptr || !type->IsA(DataAsset::StaticType()) || type->factory() == nullptr) {
        context.Fail("a registered data asset type", *typeName);
    }
    context.Pop();
    // Keys are checked before the object is made, so a misspelt field fails without running the
    // factory.
    for (const auto& [key, value] : map.entries()) {
        if (key.AsString() != "type" &&
            FieldOfKey(*type, key.AsString(), kDataAssetKeys) == nullptr) {
            context.Push(key.AsString());
            context.Fail(fmt::format("expected a field of {}", type->name()));
        }
    }
    Shared<DataAsset> made(static_cast<DataAsset*>(type->factory()()));
    ReadObjectFields(*made, tree, context, kDataAssetKeys);
    // Fixups come after the fields and before OnAfterRead, which can then count on both being
    // done.
    context.RunFixups();
    made->OnAfterRead();
    return made;
}

std::string DataAsset::Write(std::function<std::string(const Mortal&)> assetPathOf) const {
    WriteContext context;
    context.assetPathOf = std::move(assetPathOf);
    auto map = std::make_shared<ValueMap>();
    map->Set(Value("type"), Value(type().name()));
    Value fields = WriteObjectFields(*this, context, kDataAssetKeys);
    for (const auto& [key, value] : fields.AsMap()->entries()) {
        map->Set(key, value);
    }
    return WriteAuthored(Value(map));
}

Object* DataAsset::Clone() const {
    // The factory of the runtime type makes the copy, so a subclass clones as itself.
    auto* copy = static_cast<DataAsset*>(type().factory()());
    CopyContext context;
    CopyObjectFields(*this, *copy, context);
    copy->setName(name());
    return copy;
}

}  // namespace Orrin
