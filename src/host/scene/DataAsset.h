#pragma once
// A data asset: an object that holds nothing but authored fields (tables of settings, lists of
// records), read from a file {"type": "Game.Settings", fields...}.
//
// Subclasses describe their fields with `Describe` and register their type; `Read` makes one
// by the type name in the file.
#include "host/object/Object.h"
#include "host/scene/ObjectTreeReader.h"

#include <functional>
#include <string>
#include <string_view>

namespace Orrin {

class DataAsset : public Object {
    ORRIN_OBJECT(DataAsset, Object)
public:
    DataAsset() = default;

    /// Reads a data asset file. The type must be a registered subclass of `DataAsset`.
    /// Throws a `Format` error naming the file, the field path and what was expected.
    static Shared<DataAsset> Read(std::string_view text, std::string file,
                                  AssetResolver resolver = {});
    /// The file's text: the type and every field.
    std::string Write(std::function<std::string(const Mortal&)> assetPathOf = {}) const;

protected:
    Object* Clone() const override;
};

}  // namespace Orrin
