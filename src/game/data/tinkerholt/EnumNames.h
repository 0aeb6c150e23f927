#pragma once
// The names of an enumeration's members, for parsing and printing them as the game does. An
// enumeration opts in by specialising EnumMembers<T> with its (name, value) table:
//   template <> struct Tinkerholt::Extensions::EnumMembers<AdOrigin> {
//       static constexpr std::pair<std::string_view, AdOrigin> kMembers[] = {{"FuelSpeedUp", ...}, ...};
//   };
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Tinkerholt::Extensions {

template <class T>
struct EnumMembers;  // specialised by each enumeration

template <class T>
class EnumNames {
public:
    // The member's name; the value as a decimal integer when no member has it.
    static std::string Name(T value) {
        for (const auto& [name, member] : EnumMembers<T>::kMembers)
            if (member == value) return std::string(name);
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    }

    static std::optional<T> Parse(std::string_view text, bool ignoreCase) {
        text = Trim(text);
        for (const auto& [name, member] : EnumMembers<T>::kMembers)
            if (Equal(name, text, ignoreCase)) return member;
        std::underlying_type_t<T> number{};
        const char* begin = text.data();
        const char* end = text.data() + text.size();
        if (!text.empty() && *begin == '+') ++begin;
        auto [ptr, ec] = std::from_chars(begin, end, number);
        if (ec == std::errc() && ptr == end && begin != end) {
            for (const auto& entry : EnumMembers<T>::kMembers)
                if (static_cast<std::underlying_type_t<T>>(entry.second) == number) return entry.second;
        }
        return std::nullopt;
    }

    // Every member, in declaration order.
    static constexpr const auto& Members() { return EnumMembers<T>::kMembers; }

private:
    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
        return text;
    }
    static bool Equal(std::string_view a, std::string_view b, bool ignoreCase) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const auto x = static_cast<unsigned char>(a[i]);
            const auto y = static_cast<unsigned char>(b[i]);
            if (ignoreCase ? std::tolower(x) != std::tolower(y) : x != y) return false;
        }
        return true;
    }
};

}  // namespace Tinkerholt::Extensions
