#pragma once
// Type names as the game prints them in messages and uses them as object and asset names.
#include <string>
#include <typeinfo>

namespace Tinkerholt {

class TypeNames {
public:
    // The demangled name with its namespaces ("airport::GameEngine").
    static std::string FullName(const std::type_info& type);
    // The name without namespaces ("GameEngine"); template arguments are kept.
    static std::string ShortName(const std::type_info& type);

    template <class T>
    static std::string FullName() {
        return FullName(typeid(T));
    }
    template <class T>
    static std::string ShortName() {
        return ShortName(typeid(T));
    }
};

}  // namespace Tinkerholt
