#pragma once
// The record serialiser: the authored fields of a component, a data asset or a plain record
// written as JSON text, and read back from it.
//
// References write as "#id" only where the caller's context knows the object; otherwise assets
// write as their paths and everything else as null. Reading a record leaves the fields the
// text does not name at their current values.
#include "host/object/Fields.h"
#include "host/scene/AuthoredJson.h"
#include "host/scene/ObjectTreeReader.h"

#include <string>
#include <string_view>

namespace Orrin {

/// The fields of `object` declared by its class and its bases, after its `OnBeforeWrite`.
std::string WriteFieldsText(const Object& object, WriteContext context = {});
/// Reads fields into `object` and then runs its `OnAfterRead`. Throws `Format`.
void ReadFieldsText(Object& object, std::string_view text, std::string file,
                    AssetResolver resolver = {});

/// A record: a struct with a static `Describe(Fields<R>&)`.
template <class R>
std::string WriteRecordText(const R& record, WriteContext context = {}) {
    return WriteAuthored(FieldTypeOf<R>().Write(&record, context));
}

template <class R>
void ReadRecordText(R& record, std::string_view text, std::string file,
                    AssetResolver resolver = {}) {
    Value tree = ParseAuthored(text, file);
    ReadContext context;
    context.file = std::move(file);
    context.resolveAsset = std::move(resolver);
    FieldTypeOf<R>().Read(tree, &record, context);
    context.RunFixups();
}

}  // namespace Orrin
