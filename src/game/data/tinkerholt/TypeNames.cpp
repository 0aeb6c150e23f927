/*
 * Produces readable type names from run-time type information: FullName demangles, and ShortName
 * cuts the namespaces off that result.
 */
#include "game/data/tinkerholt/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tinkerholt {

std::string TypeNames::FullName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // When demangling fails, the mangled name is returned.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

// "std::vector<airport::Plane>" gives "vector<airport::Plane>": the "::" inside the brackets is at
// depth 1 and is ignored.
std::string TypeNames::ShortName(const std::type_info& type) {
    const std::string full = FullName(type);
    // The last "::" outside template brackets starts the short name.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

}  // namespace Tinkerholt
