/*
 * Keeps the source of a text and its replacement pairs apart until Resolve, which translates a key
 * afresh on each call and then fills in the pairs. The modifiers work on a copy, so one template
 * can be given different values.
 */
#include "game/data/lingwell/LocalizedString.h"

#include "platform/localization/Localization.h"

namespace Lingwell {

LocalizedString LocalizedString::FromKey(std::string key) {
    LocalizedString s;
    s.localizationKey_ = std::move(key);
    return s;
}

LocalizedString LocalizedString::FromText(std::string text) {
    LocalizedString s;
    s.localizedString_ = std::move(text);
    return s;
}

LocalizedString LocalizedString::Replace(std::string placeholder, std::string value) const {
    LocalizedString copy = *this;
    copy.parameters_.emplace_back(std::move(placeholder), std::move(value));
    return copy;
}

LocalizedString LocalizedString::Replace(const std::vector<Parameter>& pairs) const {
    LocalizedString copy = *this;
    copy.parameters_.insert(copy.parameters_.end(), pairs.begin(), pairs.end());
    return copy;
}

std::optional<std::string> LocalizedString::Resolve() const {
    std::optional<std::string> text;
    if (localizationKey_)
        text = airport::platform::Localization::Translate(*localizationKey_);
    else
        text = localizedString_;
    if (!text || parameters_.empty()) return text;
    std::string result = *text;
    for (const auto& [placeholder, value] : parameters_) {
        if (placeholder.empty()) continue;  // an empty placeholder occurs nowhere
        // The search resumes after the inserted value, so a value holding its own placeholder
        // cannot loop: "{0}" with the value "a{0}" gives "a{0}". Later pairs do search earlier
        // values: {0} to {1}, then {1} to x, gives x.
        for (auto at = result.find(placeholder); at != std::string::npos; at = result.find(placeholder, at + value.size()))
            result.replace(at, placeholder.size(), value);
    }
    return result;
}

}  // namespace Lingwell
