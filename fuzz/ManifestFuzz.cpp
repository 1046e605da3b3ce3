// The manifest comes in the manifest bundle, which an update may replace: any text must read
// or be refused with a `Format` error, and a manifest written from one read must read again.
#include "base/Error.h"
#include "core/assets/AssetsManifest.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string written;
    try {
        written = Dorva::AssetsManifest::Parse(text)->Write();
    } catch (const Orrin::Error&) {
        return 0;
    }
    try {
        if (Dorva::AssetsManifest::Parse(written)->Write() != written) {
            std::abort();
        }
    } catch (const Orrin::Error&) {
        std::abort();
    }
    return 0;
}
