/*
 * Finds the format version a page document needs by asking each registered feature whether the
 * document uses it. The singleton's constructor fills the one feature list and the version queries
 * walk it, so a feature registered there raises the supported maximum and can raise the required
 * version too.
 */
#include "game/data/jsontoui/VersionLibrary.h"

#include <algorithm>
#include <limits>

#include "game/data/jsontoui/TrellisanJson.h"

namespace jsontoui {

bool PlayerLevelFeature::IsSet(const TrellisanJson& document) const {
    return document.displayRules && document.displayRules->playerLevel &&
           (document.displayRules->playerLevel->min || document.displayRules->playerLevel->max);
}

VersionLibrary& VersionLibrary::Instance() {
    static VersionLibrary instance;
    return instance;
}

VersionLibrary::VersionLibrary() { features_.push_back(std::make_unique<PlayerLevelFeature>()); }

int32_t VersionLibrary::MaxSupportedVersion() const {
    int32_t highest = std::numeric_limits<int32_t>::min();
    for (const auto& feature : features_) highest = std::max(highest, feature->Version());
    return highest;
}

std::optional<std::string> VersionLibrary::GetVersionName(int32_t version) const {
    for (const auto& feature : features_)
        if (feature->Version() == version) return feature->Name();
    return std::nullopt;
}

// A document whose only feature is a player-level minimum gives max(1, 2) = 2; one without a bound
// stays at 1.
int32_t VersionLibrary::RequiredVersion(const TrellisanJson& document) const {
    int32_t version = 1;
    for (const auto& feature : features_)
        if (feature->IsSet(document)) version = std::max(version, feature->Version());
    return version;
}

}  // namespace jsontoui
