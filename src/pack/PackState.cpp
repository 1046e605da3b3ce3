/*
 * Stores the digests as a JSON object in the package folder, keyed by output name, and reads them
 * back on the next run. Damaged state costs only repeated work, since an output without an entry
 * counts as unknown.
 */
#include "pack/PackState.h"

#include "core/assets/AssetFolders.h"
#include "core/storage/FileHelper.h"

#include <nlohmann/json.hpp>

namespace Dorva::Pack {

using Json = nlohmann::json;

namespace {
constexpr const char* s_file = ".packstate";
}

PackState PackState::Load(const std::filesystem::path& out) {
    PackState state;
    auto text = FileHelper::ReadString(out / s_file);
    // A missing file gives null and broken JSON a discarded value; neither is an object, so both
    // end in an empty state.
    Json root = text ? Json::parse(*text, nullptr, false) : Json();
    if (!root.is_object()) {
        return state;
    }
    for (const auto& [name, node] : root.items()) {
        // The object test comes first because value() throws on other types. A malformed entry is
        // skipped alone.
        if (node.is_object() && node.value("input", Json()).is_string() &&
            node.value("output", Json()).is_string()) {
            state.m_outputs[name] = {node["input"].get<std::string>(),
                                     node["output"].get<std::string>()};
        }
    }
    return state;
}

void PackState::Save(const std::filesystem::path& out) const {
    Json root = Json::object();
    for (const auto& [name, output] : m_outputs) {
        root[name] = {{"input", output.input}, {"output", output.output}};
    }
    FileHelper::WriteString(out / s_file, root.dump(1, '\t') + "\n");
}

void PackState::Prune(const std::filesystem::path& out, const std::set<std::string>& current) {
    for (auto it = m_outputs.begin(); it != m_outputs.end();) {
        if (current.contains(it->first)) {
            ++it;
            continue;
        }
        if (AssetFolders::StaysInside(it->first)) {
            std::error_code ignored;
            std::filesystem::remove(out / it->first, ignored);
        }
        // erase returns the next entry, so the loop header has no increment.
        it = m_outputs.erase(it);
    }
}

// The pointer holds until Prune erases that entry; adding others does not move it.
const PackState::Output* PackState::Find(const std::string& relative) const {
    auto it = m_outputs.find(relative);
    return it == m_outputs.end() ? nullptr : &it->second;
}

}  // namespace Dorva::Pack
