#pragma once
// A text to show the player: a localization key or literal text, with ordered placeholder
// replacements, resolved to the current language only when converted to text. Immutable; every
// modifier gives a copy.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lingwell {

class LocalizedString {
public:
    using Parameter = std::pair<std::string, std::string>;  // (placeholder, value)

    LocalizedString() = default;
    static LocalizedString FromKey(std::string key);
    static LocalizedString FromText(std::string text);

    // A copy with one more pair at the end / the pairs appended after its own.
    LocalizedString Replace(std::string placeholder, std::string value) const;
    LocalizedString Replace(const std::vector<Parameter>& pairs) const;
    LocalizedString WithParameters(std::string placeholder, std::string value) const {
        return Replace(std::move(placeholder), std::move(value));
    }
    LocalizedString WithParameters(const std::vector<Parameter>& pairs) const { return Replace(pairs); }

    // The translation of the key (or the literal text) with every placeholder replaced, pair by pair
    // in order (ordinal, case-sensitive). None when there is neither key nor text.
    std::optional<std::string> Resolve() const;
    // Resolve, with none as "".
    std::string ToString() const { return Resolve().value_or(std::string()); }

    const std::optional<std::string>& LocalizationKey() const { return localizationKey_; }
    const std::vector<Parameter>& Parameters() const { return parameters_; }

    // "{0}{1}" of the two operands, each resolved now (a missing one counts as empty).
    friend std::string operator+(const LocalizedString& a, const LocalizedString& b) { return a.ToString() + b.ToString(); }
    friend std::string operator+(const LocalizedString& a, std::string_view b) { return a.ToString() + std::string(b); }
    friend std::string operator+(std::string_view a, const LocalizedString& b) { return std::string(a) + b.ToString(); }

private:
    std::optional<std::string> localizationKey_;
    std::optional<std::string> localizedString_;
    std::vector<Parameter> parameters_;
};

}  // namespace Lingwell
