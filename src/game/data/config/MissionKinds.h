#pragma once
// The definitions of the building and owning mission kinds, one class a "$type": the designer's
// filter of each kind. What a kind counts in the scene, and its retroactive starting value, is its
// behaviour (scene/buildables/missions/), registered for the class (MissionKind).
//
// Content-pack fields, besides MissionData's: "acceptedBuildables" (BuildableConfiguration ids;
// at least one for BuildElementMissionData and PlaceBuildableMissionData), "category"
// (BuildableCategory), "subCategory" (BuildableSubCategory), "itemType" (InventoryItemType by
// name or number: Buildable 0, BuildableSkin 1, Blueprint 2, AircraftSkin 3) and "haulType"
// (HaulType).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/core/BuildableCategory.h"
#include "game/data/config/MissionData.h"
#include "game/data/core/HaulType.h"

namespace airport {

class BuildableConfiguration;

// Kinds whose filter is a list of buildable configurations.
class AcceptedBuildablesMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<BuildableConfiguration*>& AcceptedBuildables() const { return _acceptedBuildables; }
    // Whether a configuration of that id is listed.
    bool Accepts(const std::string& buildableId) const;
    void SetAcceptedBuildables(std::vector<BuildableConfiguration*> buildables) { _acceptedBuildables = std::move(buildables); }

protected:
    // The display name of the first accepted buildable ("" without one or without a look).
    std::string FirstBuildableName() const;

    std::vector<BuildableConfiguration*> _acceptedBuildables;
};

// Lists that must name at least one buildable (its first names it in the description); an empty
// or unresolved list is refused by the pack, naming the definition. The description's "#BUILDABLE"
// is the display name of the loaded template of the first accepted buildable.
class BuildElementMissionData : public AcceptedBuildablesMissionData {
public:
    void CheckReferences() const override;
    std::optional<std::string> Description(const std::string& variableReplacement) const override;
};
class PlaceBuildableMissionData : public AcceptedBuildablesMissionData {
public:
    void CheckReferences() const override;
    std::optional<std::string> Description(const std::string& variableReplacement) const override;
};
class OwnElementMissionData : public AcceptedBuildablesMissionData {};

class CategoryMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    BuildableCategory Category() const { return _category; }
    void SetCategory(BuildableCategory category) { _category = category; }
    std::optional<std::string> Description(const std::string& variableReplacement) const override;

private:
    BuildableCategory _category = BuildableCategory::None;
};
class BuildElementCategoryMissionData : public CategoryMissionData {};
class OwnElementCategoryMissionData : public CategoryMissionData {};

class SubCategoryMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    BuildableSubCategory SubCategory() const { return _subCategory; }
    void SetSubCategory(BuildableSubCategory subCategory) { _subCategory = subCategory; }
    std::optional<std::string> Description(const std::string& variableReplacement) const override;

private:
    BuildableSubCategory _subCategory = BuildableSubCategory::None;
};
class BuildElementSubCategoryMissionData : public SubCategoryMissionData {};
class OwnElementSubCategoryMissionData : public SubCategoryMissionData {};

// The item type as the inventory numbers it; one outside the four is refused by the pack.
class OwnItemTypeCountMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    int32_t ItemType() const { return _itemType; }
    void SetItemType(int32_t itemType) { _itemType = itemType; }

private:
    int32_t _itemType = 0;
};

class RemoveWorksiteMissionData : public MissionData {};

class BuildOperationalRampMissionData : public MissionData {
public:
    void Read(ConfigReader& reader) override;
    HaulType GetHaulType() const { return _haulType; }
    void SetHaulType(HaulType haulType) { _haulType = haulType; }

protected:
    // The title key's translation, "#VARIABLE" as the goal's default float text and "#HAULTYPE"
    // as the haul type's name.
    std::optional<std::string> LocalizedTitleKey() const override;

private:
    HaulType _haulType = HaulType::ShortHaul;
};

class ExpandTaxiwayMissionData : public MissionData {};
class AsphaltMaximumLevelRampCountMissionData : public MissionData {};

}  // namespace airport
