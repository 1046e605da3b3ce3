#pragma once
// Copying the fields of one class between objects that may be of its subclasses.
#include "host/object/Fields.h"

namespace Orrin {

/// Copies the fields that `type` and its bases declare, and no others, from `from` into `to`.
/// Either object may be of a subclass of `type`; a field that only a subclass declares is left
/// alone on both sides. Throws `Argument` when either object is not a `type`.
void CopyObjectFields(const TypeInfo& type, const Object& from, Object& to, CopyContext& context);

}  // namespace Orrin
