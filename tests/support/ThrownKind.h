#pragma once
// The kind of the `Orrin::Error` that a call throws, or nothing when it returns, so that a table
// of bad inputs reads as one line each: EXPECT_EQ(ThrownKind([] { ... }), ErrorKind::Format).
#include "base/Error.h"

#include <optional>
#include <ostream>

namespace Orrin::Testing {

template <class F>
std::optional<ErrorKind> ThrownKind(F&& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.kind();
    }
    return std::nullopt;
}

}  // namespace Orrin::Testing

namespace Orrin {
// Failure messages name the kind, or say that nothing was thrown.
inline std::ostream& operator<<(std::ostream& out, ErrorKind kind) {
    return out << ErrorKindName(kind);
}
inline std::ostream& operator<<(std::ostream& out, const std::optional<ErrorKind>& kind) {
    return kind ? out << *kind : out << "nothing thrown";
}
}  // namespace Orrin
