/*
 * Reads one catalogue entry and checks it in the order of an authoring form. From
 * SubCategoryIsValid to AreaFilled the checks form a chain: each later one first calls the one
 * before it, then sets completion to its own score. Read mixes reading and checking, because a
 * check can pass only once the fields it looks at are filled. Whatever needs the referenced
 * objects themselves waits for CheckReferences.
 */
#include "game/data/config/BuildableConfiguration.h"

#include <string>

#include "game/data/config/AoEInfo.h"
#include "game/data/config/Airline.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/LiveEventData.h"

namespace airport {
namespace {

using Tinkerholt::Extensions::EnumNames;

// Both ends of the range are allowed. A missing key reads as 0, which passes for the two callers
// here because their ranges start at 0.
int32_t IntWithin(ConfigReader& reader, std::string_view key, int32_t minimum, int32_t maximum) {
    const int32_t value = reader.Int(key, 0);
    if (value < minimum || value > maximum)
        reader.Fail(key, "must be within " + std::to_string(minimum) + ".." + std::to_string(maximum) + ", got " + std::to_string(value));
    return value;
}

}  // namespace

// Gives 0 when there is no info or it has no levels, which also keeps the first index in range.
int32_t BuildableConfiguration::BaseAreaOfEffectRadius() const {
    if (!areaOfEffectInfo || areaOfEffectInfo->UpgradeLevels().empty()) return 0;
    return areaOfEffectInfo->UpgradeLevels()[0].AoERadius();
}

// Not const, like the checks after it: asking the question also rewrites completion, here to 10 or
// 0.
bool BuildableConfiguration::CategoryFilled() {
    const bool filled = buildableCategory != BuildableCategory::None;
    completion = filled ? 10 : 0;
    return filled;
}

// Having no sub-category is valid and scores 20, the same as a matching one. A sub-category of
// another category fails and leaves completion at 10.
bool BuildableConfiguration::SubCategoryIsValid() {
    if (buildableCategory == BuildableCategory::None) {
        completion = 0;
        return false;
    }
    completion = 10;
    if (buildableSubCategory == BuildableSubCategory::None) {
        completion = 20;
        return true;
    }
    if (!SubCategoryBelongsTo(buildableSubCategory, buildableCategory)) return false;
    completion = 20;
    return true;
}

// An entry with a valid category but an empty description stays at 20; with both id and
// description filled it reaches 40.
bool BuildableConfiguration::GeneralInfoFilled() {
    if (!SubCategoryIsValid()) return false;
    if (IdFilled() && DescriptionFilled()) {
        completion = 40;
        return true;
    }
    completion = 20;
    return false;
}

// Adds no condition of its own: once the general information passes, the score goes from 40 to 50.
bool BuildableConfiguration::ConstructionLimitFilled() {
    if (!GeneralInfoFilled()) return false;
    completion = 50;
    return true;
}

// False can also mean that an earlier check failed, not only that the size differs from the
// minimum. The call moves completion as the chain does.
bool BuildableConfiguration::SizeInGridIsDefault() {
    return ConstructionLimitFilled() && width == kMinimumCells && depth == kMinimumCells;
}

// One side above the minimum is enough. With the 2 by 2 minimum that Read's message gives, 2 by 3
// scores 70 without the flag, while 2 by 2 passes only with it.
bool BuildableConfiguration::ValidateWidthAndDepth() {
    if (!ConstructionLimitFilled()) return false;
    if (overrideDefaultSizeInGridProtection || width > kMinimumCells || depth > kMinimumCells) {
        completion = 70;
        return true;
    }
    completion = 50;
    return false;
}

// An empty tag takes completion back to 50, below the 70 the size check has just set; a filled tag
// finishes the form at 100.
bool BuildableConfiguration::AreaFilled() {
    if (!ValidateWidthAndDepth()) return false;
    if (!areaTag.empty()) {
        completion = 100;
        return true;
    }
    completion = 50;
    return false;
}

void BuildableConfiguration::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // These four are filled below only when their key is present, so without the reset a second
    // read would keep the old values.
    _price = {};
    extraConditionsList.clear();
    _dependentBuildableIds.clear();
    versoBuilderUiInformation.clear();

    // The stored score is checked for its range, but the checks below overwrite it: an entry that
    // passes them all ends at 100, whatever the pack says.
    completion = IntWithin(reader, "completion", 0, 100);
    _isEventContent = reader.Bool("isEventContent", false);
    if (reader.Has("event")) reader.Reference("event", _event);
    // Tests for the key and not the pointer, so the check does not depend on when the reference is
    // resolved. The blueprint and area-of-effect checks below work the same way.
    if (_isEventContent && !reader.Has("event")) reader.Fail("event", "event content must name its live event");

    // Category: the authoring checks run in the form's order, each refusing with its own reason.
    buildableCategory = reader.Has("buildableCategory") ? reader.Enum<BuildableCategory>("buildableCategory") : BuildableCategory::None;
    if (!CategoryFilled()) reader.Fail("buildableCategory", "must be set (not None)");
    buildableSubCategory =
        reader.Has("buildableSubCategory") ? reader.Enum<BuildableSubCategory>("buildableSubCategory") : BuildableSubCategory::None;
    if (!SubCategoryIsValid())
        reader.Fail("buildableSubCategory", "'" + EnumNames<BuildableSubCategory>::Name(buildableSubCategory) +
                                                "' is not a sub-category of '" + EnumNames<BuildableCategory>::Name(buildableCategory) + "'");
    buildableFinancialOperationCategory = reader.Has("buildableFinancialOperationCategory")
                                              ? reader.Enum<airport::FinancialOperationCategory>("buildableFinancialOperationCategory")
                                              : airport::FinancialOperationCategory::Default;

    // General information.
    description = reader.String("description", std::string());
    if (!GeneralInfoFilled()) reader.Fail("description", "must not be empty (the description's localization key)");
    workersNeeded = reader.Int("workersNeeded", 0, Bound::NonNegative);
    xpReward = reader.Int("xpReward", 0, Bound::NonNegative);
    tierLevel = reader.Int("tierLevel", 0, Bound::NonNegative);
    sellPercentage = reader.Float("sellPercentage", 0.0f, Bound::Fraction);
    if (reader.Has("price")) _price.Read(reader, "price", Bound::NonNegative);
    _needsBlueprint = reader.Bool("needsBlueprint", false);
    if (reader.Has("blueprint")) reader.Reference("blueprint", _blueprint);
    if (_needsBlueprint && !reader.Has("blueprint")) reader.Fail("blueprint", "an entry that needs a blueprint must name it");
    if (reader.Has("airline")) reader.Reference("airline", _airline);
    _featured = reader.Bool("featured", false);
    _hidden = reader.Bool("hidden", false);
    if (_hidden && _featured) reader.Fail("featured", "a hidden entry is never featured");

    // Construction and size in grid.
    constructionTime = IntWithin(reader, "constructionTime", 0, kMaxConstructionTime);
    width = reader.Int("width", Bound::Positive);
    // Bound::Positive only keeps out zero and negative sizes, so the minimum in cells needs a test
    // of its own.
    if (width < kMinimumCells) reader.Fail("width", "must be at least " + std::to_string(kMinimumCells) + " cells, got " + std::to_string(width));
    depth = reader.Int("depth", Bound::Positive);
    if (depth < kMinimumCells) reader.Fail("depth", "must be at least " + std::to_string(kMinimumCells) + " cells, got " + std::to_string(depth));
    overrideDefaultSizeInGridProtection = reader.Bool("overrideDefaultSizeInGridProtection", false);
    // Must follow the reads of width, depth and the flag, since it depends on all three. Both
    // sides are at least the minimum by now, so what is refused here is a size of exactly the
    // minimum on both sides without the flag.
    if (!ConstructionLimitFilled() || !ValidateWidthAndDepth())
        reader.Fail("overrideDefaultSizeInGridProtection", "a size of 2 by 2 cells must be confirmed with this flag");

    // Placement.
    if (reader.Has("extraConditionsList")) extraConditionsList = reader.EnumList<PlacementExtraCondition>("extraConditionsList");
    areaTag = reader.String("areaTag", std::string());
    // The last check runs the whole chain again, so the fields checked earlier must not change in
    // between. Those checks have already passed, which leaves the empty tag as the reason to
    // refuse.
    if (!AreaFilled()) reader.Fail("areaTag", "must not be empty (the tag of the area it is placed in)");

    // Area of effect.
    hasAoe = reader.Bool("hasAoe", false);
    if (reader.Has("areaOfEffectInfo")) reader.Reference("areaOfEffectInfo", areaOfEffectInfo);
    // Only the presence of the key is tested here; whether the info has any levels is left to
    // CheckReferences.
    if (hasAoe && !reader.Has("areaOfEffectInfo")) reader.Fail("areaOfEffectInfo", "an entry with an area of effect must name its levels");
    if (reader.Has("dependentBuildableIds")) _dependentBuildableIds = reader.StringList("dependentBuildableIds");
    // The index goes into the key so that the message points at the element: an empty third id is
    // reported as dependentBuildableIds[2].
    for (size_t i = 0; i < _dependentBuildableIds.size(); ++i)
        if (_dependentBuildableIds[i].empty()) reader.Fail("dependentBuildableIds[" + std::to_string(i) + "]", "must not be empty");

    // Manipulation.
    uneditable = reader.Bool("uneditable", false);
    preventRotation = reader.Bool("preventRotation", false);
    cantSellLast = reader.Bool("cantSellLast", false);
    cantCloseLast = reader.Bool("cantCloseLast", false);
    closeToMove = reader.Bool("closeToMove", false);
    closeToSell = reader.Bool("closeToSell", false);

    // Builder card and tap gameplay.
    if (reader.Has("versoBuilderUiInformation")) versoBuilderUiInformation = reader.StringList("versoBuilderUiInformation");
    _popupOpenEvent = reader.String("popupOpenEvent", std::string());
    _cooldownInZarvoMinutes = reader.Has("cooldownInZarvoMinutes") ? reader.Double("cooldownInZarvoMinutes", Bound::NonNegative) : 0.0;

    // The template is a nested object with its own reader, so its unknown fields are checked on
    // that reader, and only after template_ has read the keys it knows.
    ConfigReader templateReader = reader.Child("template");
    template_.Read(templateReader);
    templateReader.CheckNoUnknownFields();
}

// Kept apart from Read because counting the levels needs the object behind areaOfEffectInfo, not
// just its key. The template was read as part of this entry, so it is checked with this entry's
// path.
void BuildableConfiguration::CheckReferences() const {
    // Read refuses an area of effect without info; the levels' list is refused when empty.
    if (hasAoe && areaOfEffectInfo && areaOfEffectInfo->NormalUpgradeLevels().empty())
        throw ContentPackError(Path(), "areaOfEffectInfo", "an area of effect needs at least one level");
    template_.CheckReferences(Path());
}

}  // namespace airport
