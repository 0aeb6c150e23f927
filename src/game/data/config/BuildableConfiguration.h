#pragma once
// A buildable's catalogue entry: category and sub-category, general information, construction,
// size in grid cells, placement, area of effect, manipulation, builder card and tap gameplay, with
// the stand-in of its scene template (the kind of buildable it makes and the points authored on it).
//
// Content-pack form ("$type": "BuildableConfiguration", in config/buildables/), fields by their
// names without the underscore:
//   "id"; "buildableCategory" (not None) and "buildableSubCategory" (None or one of the category's
//   group), names or numbers; "buildableFinancialOperationCategory" (default "Default");
//   "description" (localization key, required); "workersNeeded", "xpReward", "tierLevel" (>= 0);
//   "sellPercentage" (0..1); "price": {"currency": currency id, "value": amount >= 0} (optional);
//   "needsBlueprint" + "blueprint" (Blueprint id, required when needed); "airline" (Airline id);
//   "featured", "hidden" (never both); "constructionTime" (0..200000 real seconds);
//   "width", "depth" (grid cells, at least 2; 2 by 2 only with "overrideDefaultSizeInGridProtection");
//   "extraConditionsList" (PlacementExtraCondition names); "areaTag" (required);
//   "hasAoe" + "areaOfEffectInfo" (AoEInfo id, required with an area of effect);
//   "dependentBuildableIds"; "uneditable", "preventRotation", "cantSellLast", "cantCloseLast",
//   "closeToMove", "closeToSell"; "versoBuilderUiInformation" (localization keys);
//   "popupOpenEvent" (the id of the event raised when its popup opens); "cooldownInZarvoMinutes"
//   (>= 0); "isEventContent" + "event" (LiveEventData id, required for event content);
//   "completion" (0..100, optional: recomputed by the authoring checks); "template": BuildableTemplate.
// The authoring checks below run at load: an entry that fails one is refused with its reason.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/core/BuildableCategory.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/config/CurrencyOperationInfo.h"
#include "game/data/core/FinancialOperationCategory.h"

namespace airport {

class AoEInfo;
class Airline;
class Blueprint;
class LiveEventData;

// Extra placement rules of a buildable, with their numbers as the configuration uses them.
enum class PlacementExtraCondition {
    NextToWalls = 0,
    FaceAreaEntry = 1,
    FaceAreaExit = 2,
    StickToWallsWithOrientation = 3,
    StickToTaxiway = 4,
};

class BuildableConfiguration : public ServerUpdatableConfig {
public:
    static constexpr int32_t kMinimumCells = 2;
    static constexpr int32_t kMaxConstructionTime = 200000;

    int32_t Completion() const { return completion; }
    bool IsEventContent() const { return _isEventContent; }
    LiveEventData* Event() const { return _event; }

    BuildableCategory Category() const { return buildableCategory; }
    BuildableSubCategory SubCategory() const { return buildableSubCategory; }
    airport::FinancialOperationCategory FinancialOperationCategory() const { return buildableFinancialOperationCategory; }
    const std::string& Description() const { return description; }
    int32_t WorkersNeeded() const { return workersNeeded; }
    int32_t XpReward() const { return xpReward; }
    int32_t TierLevel() const { return tierLevel; }
    float SellPercentage() const { return sellPercentage; }
    const CurrencyOperationInfo& Price() const { return _price; }
    bool NeedsBlueprint() const { return _needsBlueprint; }
    airport::Blueprint* Blueprint() const { return _blueprint; }
    airport::Airline* Airline() const { return _airline; }
    bool Featured() const { return _featured; }
    bool Hidden() const { return _hidden; }

    int32_t ConstructionTime() const { return constructionTime; }
    int32_t Width() const { return width; }
    int32_t Depth() const { return depth; }

    const std::vector<PlacementExtraCondition>& PlacementExtraConditions() const { return extraConditionsList; }
    const std::string& AreaTag() const { return areaTag; }

    bool HasAoe() const { return hasAoe; }
    AoEInfo* AreaOfEffectInfo() const { return areaOfEffectInfo; }
    const std::vector<std::string>& DependentBuildableIds() const { return _dependentBuildableIds; }
    // The radius of the first area-of-effect level (the live event's levels while it runs); 0 for an
    // entry without area-of-effect info (the load refuses one with an area of effect but no info).
    int32_t BaseAreaOfEffectRadius() const;

    bool Uneditable() const { return uneditable; }
    bool CanRotate() const { return !preventRotation; }
    bool CantSellLast() const { return cantSellLast; }
    bool CantCloseLast() const { return cantCloseLast; }
    bool CloseToMove() const { return closeToMove; }
    bool CloseToSell() const { return closeToSell; }

    const std::vector<std::string>& VersoBuilderUiInformation() const { return versoBuilderUiInformation; }
    // The id of the game event raised when the buildable's popup opens; empty for none. The UI
    // layer's event registry finds the event by it.
    const std::string& PopupOpenEvent() const { return _popupOpenEvent; }
    double TapGameplayCooldown() const { return _cooldownInZarvoMinutes; }

    // False when the category is None; else whether the category carries the interior mark.
    bool IsInterior() const { return IsInteriorCategory(buildableCategory); }

    const BuildableTemplate& Template() const { return template_; }
    BuildableTemplateKind Kind() const { return template_.Kind(); }

    // Authoring checks: each answers whether its section is complete and sets Completion().
    bool CategoryFilled();
    bool SubCategoryIsValid();
    bool IdFilled() const { return !_id.empty(); }
    bool DescriptionFilled() const { return !description.empty(); }
    bool GeneralInfoFilled();
    bool ConstructionLimitFilled();
    bool WidthFilled() const { return overrideDefaultSizeInGridProtection || width > kMinimumCells; }
    bool DepthFilled() const { return overrideDefaultSizeInGridProtection || depth > kMinimumCells; }
    bool SizeInGridIsDefault();
    bool ValidateWidthAndDepth();
    bool AreaFilled();

    void Read(ConfigReader& reader) override;
    void CheckReferences() const override;

    // For entries built in code (tests of the authoring checks).
    void SetCategories(BuildableCategory category, BuildableSubCategory subCategory) {
        buildableCategory = category;
        buildableSubCategory = subCategory;
    }
    void SetGeneralInfo(std::string id, std::string descriptionKey) {
        _id = std::move(id);
        description = std::move(descriptionKey);
    }
    void SetSize(int32_t widthCells, int32_t depthCells, bool overrideDefaultSize) {
        width = widthCells;
        depth = depthCells;
        overrideDefaultSizeInGridProtection = overrideDefaultSize;
    }
    void SetAreaTag(std::string tag) { areaTag = std::move(tag); }
    void SetNeedsBlueprint(bool needsBlueprint) { _needsBlueprint = needsBlueprint; }

private:
    int32_t completion = 0;
    bool _isEventContent = false;
    LiveEventData* _event = nullptr;
    BuildableCategory buildableCategory = BuildableCategory::None;
    BuildableSubCategory buildableSubCategory = BuildableSubCategory::None;
    airport::FinancialOperationCategory buildableFinancialOperationCategory = airport::FinancialOperationCategory::Default;
    std::string description;
    int32_t workersNeeded = 0;
    int32_t xpReward = 0;
    int32_t tierLevel = 0;
    float sellPercentage = 0;
    CurrencyOperationInfo _price;
    bool _needsBlueprint = false;
    airport::Blueprint* _blueprint = nullptr;
    airport::Airline* _airline = nullptr;
    bool _featured = false;
    bool _hidden = false;
    int32_t constructionTime = 0;
    int32_t width = 0;
    int32_t depth = 0;
    bool overrideDefaultSizeInGridProtection = false;
    std::vector<PlacementExtraCondition> extraConditionsList;
    std::string areaTag;
    bool hasAoe = false;
    AoEInfo* areaOfEffectInfo = nullptr;
    std::vector<std::string> _dependentBuildableIds;
    bool uneditable = false;
    bool preventRotation = false;
    bool cantSellLast = false;
    bool cantCloseLast = false;
    bool closeToMove = false;
    bool closeToSell = false;
    std::vector<std::string> versoBuilderUiInformation;
    std::string _popupOpenEvent;
    double _cooldownInZarvoMinutes = 0;
    BuildableTemplate template_;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::PlacementExtraCondition> {
    using E = airport::PlacementExtraCondition;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"NextToWalls", E::NextToWalls},
                                                                  {"FaceAreaEntry", E::FaceAreaEntry},
                                                                  {"FaceAreaExit", E::FaceAreaExit},
                                                                  {"StickToWallsWithOrientation", E::StickToWallsWithOrientation},
                                                                  {"StickToTaxiway", E::StickToTaxiway}};
};
