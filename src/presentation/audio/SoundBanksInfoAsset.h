#pragma once
// The stored index of the generated sound banks: for every bank, the events it holds and its
// streamed media. The sound manager builds its event-to-bank map from it; build tooling fills it.
//
// Stored as JSON with the field names below:
//     {"m_bankList": [{"m_bankName": "Combat", "m_eventNames": ["Play_Hit"],
//                      "m_wemNames": ["theme"]}]}
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Dorva {

/// Event name to bank name. Looked up with views, so posting builds no text.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>()(text);
    }
};
using EventBankMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

class SoundBanksInfoAsset {
public:
    class BankData {
    public:
        BankData(std::string bankName, std::vector<std::string> eventNames,
                 std::vector<std::string> wemNames)
            : m_bankName(std::move(bankName)),
              m_eventNames(std::move(eventNames)),
              m_wemNames(std::move(wemNames)) {}

        /// As the engine knows it, without a file extension.
        const std::string& BankName() const { return m_bankName; }
        std::span<const std::string> EventNames() const { return m_eventNames; }
        /// Streamed media, without extension.
        std::span<const std::string> WemNames() const { return m_wemNames; }

    private:
        std::string m_bankName;
        std::vector<std::string> m_eventNames;
        std::vector<std::string> m_wemNames;
    };

    /// Throws `Format` naming `source` and the field for text that is not such an index.
    static SoundBanksInfoAsset FromJson(std::string_view text, std::string_view source);
    std::string ToJson() const;

    std::span<const BankData> BankList() const { return m_bankList; }
    void Clear() { m_bankList.clear(); }
    void AddBankInfo(std::string bankName, std::span<const std::string> eventNames,
                     std::span<const std::string> wemNames);

    /// Adds every event → bank pair to `map`, which it does not empty. The first bank that lists
    /// an event keeps it; each later one is logged as an error.
    void GetBankInfo(EventBankMap& map) const;
    /// Always a new, empty map.
    EventBankMap GetEventInfo() const { return {}; }
    /// "Init.bnk", "Music_Main.bnk", then the streamed files of the "Music_Main" banks.
    std::vector<std::string> GetHotPatchBeforeFiles() const;

private:
    std::vector<BankData> m_bankList;
};

}  // namespace Dorva
