// Any bracket code must read, strip and write back without a crash, however deep it nests.
#include "ui/widgets/text/BBDocument.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Dorva::BBDocument document;
    document.Load(text);
    document.Save();
    document.InnerText();
    Dorva::BBNode::StripBBCode(std::string_view(text));
    return 0;
}
