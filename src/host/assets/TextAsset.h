#pragma once
// A text asset: the bytes of a file as they are (scripts, data tables, JSON), and the same
// bytes as text.
#include "host/assets/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orrin {

class TextAsset final : public Asset {
    ORRIN_OBJECT(TextAsset, Asset)
public:
    TextAsset() = default;
    explicit TextAsset(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::string text() const { return std::string(m_bytes.begin(), m_bytes.end()); }

protected:
    Object* Clone() const override;

private:
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace Orrin
