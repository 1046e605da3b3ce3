#pragma once
// What the last run of the packer wrote into a package folder: for each output, the digest of
// its inputs and of its bytes, so that a later run rewrites only what changed.
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace Dorva::Pack {

class PackState {
public:
    struct Output {
        std::string input;
        std::string output;
    };

    /// The state left in `out`; empty when there is none or it cannot be read.
    static PackState Load(const std::filesystem::path& out);
    void Save(const std::filesystem::path& out) const;

    const Output* Find(const std::string& relative) const;
    void Set(const std::string& relative, Output output) {
        m_outputs[relative] = std::move(output);
    }
    /// Deletes from `out` the outputs of an earlier run that this run did not write or keep,
    /// and forgets them: a file taken out of the game leaves the package too. Names that would
    /// leave `out` are forgotten without touching anything.
    void Prune(const std::filesystem::path& out, const std::set<std::string>& current);

private:
    std::map<std::string, Output> m_outputs;
};

}  // namespace Dorva::Pack
