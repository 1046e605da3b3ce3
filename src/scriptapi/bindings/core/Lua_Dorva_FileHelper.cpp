#include "scriptapi/bindings/core/Lua_Dorva_FileHelper.h"

#include "core/storage/FileHelper.h"
#include "lua/Class.h"

namespace Dorva {

namespace {

// Script texts are bytes, so a file's bytes come back as a text, or nil when it is missing.
std::optional<std::string> AsText(const std::optional<Bytes>& bytes) {
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

void Lua_Dorva_FileHelper::reg(lua_State* state) {
    Lua::Class<FileHelper>(state, "Dorva.FileHelper")
        // A text names a file; bytes to digest come as a table of numbers; nil digests nothing.
        .Static(
            "GetMD5Hash", +[](std::string path) { return FileHelper::GetMD5Hash(path); })
        .Static(
            "GetMD5Hash",
            +[](std::optional<std::string>) { return FileHelper::GetMD5Hash(nullptr); })
        .Static(
            "GetMD5Hash", +[](Bytes buffer) { return FileHelper::GetMD5Hash(&buffer); })
        .Static(
            "ReadBytes", +[](std::string path) { return AsText(FileHelper::ReadBytes(path)); })
        .Static(
            "ReadString", +[](std::string path) { return FileHelper::ReadString(path); })
        .Static(
            "WriteBytes", +[](std::string path, Bytes data) { FileHelper::WriteBytes(path, data); })
        .Static(
            "WriteString",
            +[](std::string path, std::string content) { FileHelper::WriteString(path, content); })
        .Static(
            "AppendText",
            +[](std::string path, std::string content) { FileHelper::AppendText(path, content); });
}

}  // namespace Dorva
