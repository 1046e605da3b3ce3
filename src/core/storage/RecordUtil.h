#pragma once
// The scripts' small persistent key/value store: one text file per key, key + ".record", in
// the "Record" folder of the per-application data folder. Every record is read into memory at
// first use; `Set` and `Delete` change memory only, and `Save` writes the changes back.
//
// A key may name a sub-folder ("bag/slot1"), which the start-up scan does not load; a key that
// would leave the record folder throws an `Argument` error. Between changes to one key the
// later one wins at `Save`. File failures in `Get` and `Save` are logged as errors and the
// operation goes on; a value that could not be written stays in memory and is written at the
// next `Save`. Main thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Dorva {

class RecordUtil {
public:
    /// The data folder + "/Record/".
    static std::filesystem::path RecordRootPath();

    /// The value, or the default when there is none; a record whose file vanished reads as null.
    static std::optional<std::string> Get(std::string_view key,
                                          std::optional<std::string> defaultValue = "");
    static void Set(std::string_view key, std::optional<std::string> value);
    static void Delete(std::string_view key);
    static void Save();
};

}  // namespace Dorva
