// Any text must read without a crash, and writing and reading must settle: text written from
// what was read once (where -0 or a float's digits may still change) writes back as itself.
#include "base/Error.h"
#include "core/codecs/JSON.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Orrin::Value value;
    try {
        value = Dorva::JSON::Parse(text);
    } catch (const Orrin::Error&) {
        return 0;
    }
    std::string written = Dorva::JSON::Stringify(Dorva::JSON::Parse(Dorva::JSON::Stringify(value)));
    std::string again = Dorva::JSON::Stringify(Dorva::JSON::Parse(written));
    if (again != written) {
        std::abort();
    }
    Dorva::JSON::Stringify(value, 2);
    return 0;
}
