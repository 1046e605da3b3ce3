#include "host/render/ShaderGlobals.h"

#include "base/Services.h"

namespace Orrin {

namespace {

ShaderGlobals* s_current = nullptr;

// The state as the host keeps it; the pointer above spares the draw path a registry lookup.
struct GlobalsHolder {
    ShaderGlobals globals;
    GlobalsHolder() { s_current = &globals; }
    ~GlobalsHolder() {
        if (s_current == &globals) {
            s_current = nullptr;
        }
    }
};

}  // namespace

ShaderGlobals& ShaderGlobals::Get() {
    if (s_current == nullptr) {
        Services::Get<GlobalsHolder>();
    }
    return *s_current;
}

}  // namespace Orrin
