#pragma once
// The global shader values and keywords of the running host. Internal to the renderer.
#include "host/render/PropertySheet.h"

#include <cstdint>
#include <vector>

namespace Orrin {

struct ShaderGlobals {
    PropertySheet values;
    std::vector<int> keywords;  // sorted
    std::uint64_t keywordVersion = 1;

    static ShaderGlobals& Get();
};

}  // namespace Orrin
