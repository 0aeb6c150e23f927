#pragma once
// Flags of an enumeration value (the enumeration lists its members with EnumMembers).
#include <type_traits>
#include <vector>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

class EnumExtensions {
public:
    // Every declared member whose flags are all set in the value (a zero member always qualifies).
    template <class T>
    static std::vector<T> GetFlags(T value) {
        using U = std::underlying_type_t<T>;
        std::vector<T> out;
        for (const auto& entry : Tinkerholt::Extensions::EnumMembers<T>::kMembers) {
            const U flag = static_cast<U>(entry.second);
            if ((static_cast<U>(value) & flag) == flag) out.push_back(entry.second);
        }
        return out;
    }
};

}  // namespace airport
