/*
 * Converts the sound bank index between JSON text and a list of banks, and answers lookups over
 * that list. Parsing throws at the first node of the wrong shape, so a caller gets a whole index
 * or none. Banks keep the order of the text, which matters because GetBankInfo gives an event to
 * the first bank that lists it.
 */
#include "presentation/audio/SoundBanksInfoAsset.h"

#include "base/Error.h"
#include "host/platform/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Dorva {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(std::string_view source, std::string_view where, std::string_view problem) {
    Orrin::Throw(Orrin::ErrorKind::Format, fmt::format("{}: {}: {}", source, where, problem));
}

// A null node reads as an empty list; any other non-list, or a single item that is not text,
// throws.
std::vector<std::string> Texts(const Json& node, std::string_view source,
                               const std::string& where) {
    std::vector<std::string> out;
    if (node.is_null()) {
        return out;
    }
    if (!node.is_array()) {
        Fail(source, where, "expected a list of texts");
    }
    for (const Json& item : node) {
        if (!item.is_string()) {
            Fail(source, where, "expected a list of texts");
        }
        out.push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace

SoundBanksInfoAsset SoundBanksInfoAsset::FromJson(std::string_view text, std::string_view source) {
    // With exceptions turned off, broken text comes back as a discarded value, so it is reported
    // through Fail like any other wrong shape.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Fail(source, "(top)", "expected a JSON object");
    }
    SoundBanksInfoAsset asset;
    // A missing list becomes a null value of size 0, so an empty object gives an index without
    // banks.
    const Json& banks = root.contains("m_bankList") ? root["m_bankList"] : Json();
    if (!banks.is_null() && !banks.is_array()) {
        Fail(source, "m_bankList", "expected a list");
    }
    for (std::size_t i = 0; i < banks.size(); ++i) {
        const Json& bank = banks[i];
        // Kept for messages: a number among the third bank's media names is reported at
        // m_bankList[2].m_wemNames.
        std::string where = fmt::format("m_bankList[{}]", i);
        if (!bank.is_object() || !bank.contains("m_bankName") || !bank["m_bankName"].is_string()) {
            Fail(source, where, "expected a bank with a text m_bankName");
        }
        // Tests for the key first, because indexing a const object by a key it lacks is undefined
        // in this library.
        auto field = [&](const char* name) { return bank.contains(name) ? bank[name] : Json(); };
        asset.m_bankList.emplace_back(bank["m_bankName"].get<std::string>(),
                                      Texts(field("m_eventNames"), source, where + ".m_eventNames"),
                                      Texts(field("m_wemNames"), source, where + ".m_wemNames"));
    }
    return asset;
}

std::string SoundBanksInfoAsset::ToJson() const {
    Json banks = Json::array();
    for (const BankData& bank : m_bankList) {
        banks.push_back({{"m_bankName", bank.BankName()},
                         {"m_eventNames", std::vector<std::string>(bank.EventNames().begin(),
                                                                   bank.EventNames().end())},
                         {"m_wemNames", std::vector<std::string>(bank.WemNames().begin(),
                                                                 bank.WemNames().end())}});
    }
    return Json{{"m_bankList", banks}}.dump(1);
}

void SoundBanksInfoAsset::AddBankInfo(std::string bankName, std::span<const std::string> eventNames,
                                      std::span<const std::string> wemNames) {
    m_bankList.emplace_back(std::move(bankName),
                            std::vector<std::string>(eventNames.begin(), eventNames.end()),
                            std::vector<std::string>(wemNames.begin(), wemNames.end()));
}

void SoundBanksInfoAsset::GetBankInfo(EventBankMap& map) const {
    for (const BankData& bank : m_bankList) {
        for (const std::string& event : bank.EventNames()) {
            // An existing entry is left alone and returned in `at`. If Combat and then UI list
            // Play_Hit, it stays with Combat and the log names both banks.
            auto [at, added] = map.emplace(event, bank.BankName());
            if (!added) {
                Orrin::Log::Error(fmt::format("duplicate bank/event {0}/{1}, already have:{2}/{3}",
                                              event, bank.BankName(), event, at->second));
            }
        }
    }
}

std::vector<std::string> SoundBanksInfoAsset::GetHotPatchBeforeFiles() const {
    std::vector<std::string> files{"Init.bnk", "Music_Main.bnk"};
    for (const BankData& bank : m_bankList) {
        if (bank.BankName() == "Music_Main") {
            // A Music_Main bank whose only media name is theme gives Init.bnk, Music_Main.bnk,
            // theme.wem.
            for (const std::string& wem : bank.WemNames()) {
                files.push_back(wem + ".wem");
            }
        }
    }
    return files;
}

}  // namespace Dorva
