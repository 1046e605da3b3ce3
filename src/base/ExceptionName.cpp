/*
 * Names an exception by its run-time type: an `Error` by its kind, any other by its demangled C++
 * name, tidied in passes. The dots come last, because the search for "::__cxx11" needs the colons.
 */
#include "base/ExceptionName.h"

#include "base/Error.h"

#include <fmt/format.h>

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Orrin {

std::string ExceptionTypeName(const std::exception& error) {
    if (auto* own = dynamic_cast<const Error*>(&error)) {
        return fmt::format("Orrin.{}", ErrorKindName(own->kind()));
    }
    const char* mangled = typeid(error).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence `free`; on failure the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // The library's ABI tags ("failure[abi:cxx11]") and its versioning namespace are no part
    // of the name a reader knows the type by.
    for (std::size_t at = name.find("[abi:"); at != std::string::npos; at = name.find("[abi:")) {
        std::size_t end = name.find(']', at);
        // An unclosed tag takes the rest of the name with it, so the loop still ends.
        name.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
    }
    for (std::size_t at = name.find("::__cxx11"); at != std::string::npos;
         at = name.find("::__cxx11")) {
        // Nine is the length of "::__cxx11".
        name.erase(at, 9);
    }
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

}  // namespace Orrin
