// Feeds arbitrary peer bytes, cut into arbitrary pieces, to the HTTP response parser and the
// push framing. Expected failures are `Orrin::Error`; anything else is a fault.
#include "base/Error.h"
#include "base/Services.h"
#include "core/net/HttpPush.h"
#include "host/platform/Log.h"

#include <cstddef>
#include <cstdint>

namespace {

class FuzzPush final : public Dorva::HttpPush {
public:
    void Feed(const std::uint8_t* data, std::size_t size) {
        OnDataReceived(Dorva::Bytes(data, data + size));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Orrin::Services services;
    Orrin::Services::Scope scope(services);
    Orrin::Log::SetEcho(false);
    FuzzPush push;
    // The first byte sets the piece length, so that splits at every position get explored.
    std::size_t piece = size > 0 ? data[0] % 64 + 1 : 1;
    std::size_t at = size > 0 ? 1 : 0;
    try {
        while (at < size) {
            std::size_t take = std::min(piece, size - at);
            push.Feed(data + at, take);
            at += take;
        }
    } catch (const Orrin::Error&) {
    }
    return 0;
}
