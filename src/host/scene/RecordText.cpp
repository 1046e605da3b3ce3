/*
 * Joins the field reader and writer to the JSON text form for whole objects.
 */
#include "host/scene/RecordText.h"

#include "host/object/Object.h"

namespace Orrin {

std::string WriteFieldsText(const Object& object, WriteContext context) {
    return WriteAuthored(WriteObjectFields(object, context));
}

void ReadFieldsText(Object& object, std::string_view text, std::string file,
                    AssetResolver resolver) {
    Value tree = ParseAuthored(text, file);
    ReadContext context;
    context.file = std::move(file);
    context.resolveAsset = std::move(resolver);
    ReadObjectFields(object, tree, context);
    // References are settled before the hook below runs, so OnAfterRead can already follow them.
    context.RunFixups();
    object.OnAfterRead();
}

}  // namespace Orrin
