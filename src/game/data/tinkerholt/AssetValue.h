#pragma once
// Reads one designer-set value of a data asset from its JSON, strictly: a value of the wrong kind
// (a text for a number, 2.5 for an integer, a number out of range) is an error naming the field,
// never a silent conversion, so a mistyped asset fails its load instead of holding a wrong value.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Tinkerholt::detail {

template <class T>
T ReadAssetValue(const nlohmann::json& value, const char* field) {
    auto fail = [&](const char* expected) {
        throw std::invalid_argument(std::string("\"") + field + "\" must be " + expected + ", not " + value.dump());
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) fail("true or false");
        return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                fail("an integer in range");
            return static_cast<T>(value.get<std::uint64_t>());
        }
        if (!value.is_number_integer()) fail("an integer");
        const auto v = value.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            fail("an integer in range");
        return static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) fail("a number");
        return value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) fail("a text");
        return value.get<std::string>();
    } else {
        return value.get<T>();
    }
}

}  // namespace Tinkerholt::detail
