/*
 * Reads one passenger service from the content pack and answers from the stored fields which icon
 * and name it shows and how much a repeated use still counts. The icon and the name are looked up
 * from their ids on each call; no resolved sprite or text is kept here.
 */
#include "game/data/config/PaxServiceConfig.h"

#include "game/data/core/ResourcesFolderLoader.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/lingwell/LocalizedString.h"

namespace airport {

float PaxServiceConfig::DiminishingReturnFor(size_t earlierUses) const {
    // Read refuses an empty list; an asset built in code without one counts every use fully.
    if (_diminishingReturnsPerSameBuildableUsed.empty()) return 1.0f;
    // With the factors 1, 0.5 and 0.2, the first use (0 earlier) gives 1, the third 0.2, and the
    // tenth (9 earlier, past the size of 3) 0.2 again.
    if (earlierUses >= _diminishingReturnsPerSameBuildableUsed.size()) return _diminishingReturnsPerSameBuildableUsed.back();
    return _diminishingReturnsPerSameBuildableUsed[earlierUses];
}

Sprite* PaxServiceConfig::GetServiceIcon() const {
    return ResourcesFolderLoader::FetchSpriteById(std::string(kIconFolder) + _serviceIcon);
}

std::string PaxServiceConfig::GetServiceName() const {
    return Lingwell::LocalizedString::FromKey(_serviceLocalizationKey).ToString();
}

void PaxServiceConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _serviceIcon = reader.String("serviceIcon", std::string());
    _serviceLocalizationKey = reader.String("serviceLocalizationKey", std::string());
    _thoughtTargetType =
        reader.Has("thoughtTargetType") ? reader.Enum<PaxThoughtTarget>("thoughtTargetType") : PaxThoughtTarget::Density;
    _diminishingReturnsPerSameBuildableUsed =
        reader.FloatList("diminishingReturnsPerSameBuildableUsed", Bound::NonNegative, Entries::AtLeastOne);
}

}  // namespace airport
