/*
 * Passes a message named "ThirdPluginsCallBack" to its handler and returns true; other names
 * return false.
 */
#include "services/Share.h"

#include "host/object/Fields.h"

namespace Dorva::External {

ORRIN_DEFINE_TYPE(ShareWrapper, "Dorva.External.ShareWrapper")

bool ShareWrapper::OnMessage(std::string_view method, const std::string& text) {
    if (method != "ThirdPluginsCallBack") {
        return false;
    }
    ThirdPluginsCallBack(text);
    return true;
}

}  // namespace Dorva::External
