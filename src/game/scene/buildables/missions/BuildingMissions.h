#pragma once
// The run-time missions of the building and owning kinds, which count what the scene holds:
// placed and constructed buildables, ramps made operational by a boarding desk, cleared worksites,
// taxiway expansions, fully paved ramps and inventory items. InstallBuildingMissionKinds registers
// each kind's behaviour for its definition class (data/config/MissionKinds.h) before any mission
// is made. Without a game engine, the world holds nothing (every count 0).
#include <string>
#include <vector>

#include "game/data/config/MissionKinds.h"
#include "game/services/progression/missions/Mission.h"

namespace airport {

class Buildable;

void InstallBuildingMissionKinds();

// +1 for each construction of an accepted type.
class BuildElementMission : public Mission {
public:
    explicit BuildElementMission(const BuildElementMissionData& data) : Mission(&data), _buildables(data) {}
    void RegisterListeners() override;

private:
    const BuildElementMissionData& _buildables;
};

// +1 for each construction of the category (sub-category); never with None.
class BuildElementCategoryMission : public Mission {
public:
    explicit BuildElementCategoryMission(const BuildElementCategoryMissionData& data) : Mission(&data), _category(data.Category()) {}
    void RegisterListeners() override;

private:
    BuildableCategory _category;
};
class BuildElementSubCategoryMission : public Mission {
public:
    explicit BuildElementSubCategoryMission(const BuildElementSubCategoryMissionData& data) : Mission(&data), _subCategory(data.SubCategory()) {}
    void RegisterListeners() override;

private:
    BuildableSubCategory _subCategory;
};

// +1 for each accepted buildable that joins the active buildables, -1 for each that leaves.
class PlaceBuildableMission : public Mission {
public:
    explicit PlaceBuildableMission(const PlaceBuildableMissionData& data) : Mission(&data), _buildables(data) {}
    void RegisterListeners() override;

private:
    const PlaceBuildableMissionData& _buildables;
};

// +1 for each activation of an accepted type (category, sub-category).
class OwnElementMission : public Mission {
public:
    explicit OwnElementMission(const OwnElementMissionData& data);
    void RegisterListeners() override;

private:
    std::vector<std::string> _buildableIds;
};
class OwnElementCategoryMission : public Mission {
public:
    explicit OwnElementCategoryMission(const OwnElementCategoryMissionData& data) : Mission(&data), _category(data.Category()) {}
    void RegisterListeners() override;

private:
    BuildableCategory _category;
};
class OwnElementSubCategoryMission : public Mission {
public:
    explicit OwnElementSubCategoryMission(const OwnElementSubCategoryMissionData& data) : Mission(&data), _subCategory(data.SubCategory()) {}
    void RegisterListeners() override;

private:
    BuildableSubCategory _subCategory;
};

// +1 for each item the inventory of the type gains (each blueprint activation).
class OwnItemTypeCountMission : public Mission {
public:
    explicit OwnItemTypeCountMission(const OwnItemTypeCountMissionData& data) : Mission(&data), _type(data.ItemType()) {}
    void RegisterListeners() override;

private:
    int32_t _type;
};

// +1 for each worksite removed.
class RemoveWorksiteMission : public Mission {
public:
    explicit RemoveWorksiteMission(const RemoveWorksiteMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
};

// A ramp of the haul type constructed after the start is pending; the first boarding desk
// constructed for a pending ramp counts 1. The pending ramps live in memory: a restore makes the
// haul type's ramps pending again (those activated after the start, or every one when retroactive).
class BuildOperationalRampMission : public Mission {
public:
    explicit BuildOperationalRampMission(const BuildOperationalRampMissionData& data) : Mission(&data), _haulType(data.GetHaulType()) {}
    void RegisterListeners() override;
    void OnConstructed(Buildable* buildable);
    const std::vector<std::string>& PendingRamps() const { return _ramps; }

protected:
    void FetchRelatedData() override;

private:
    HaulType _haulType;
    std::vector<std::string> _ramps;
};

// +1 for each taxiway expansion unlocked.
class ExpandTaxiwayMission : public Mission {
public:
    explicit ExpandTaxiwayMission(const ExpandTaxiwayMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
};

// The commercial ramps whose asphalt is at its last level, recounted when any asphalt upgrade
// reaches its last level.
class AsphaltMaximumLevelRampCountMission : public Mission {
public:
    explicit AsphaltMaximumLevelRampCountMission(const AsphaltMaximumLevelRampCountMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
    static float CountFullyPavedRamps();
};

}  // namespace airport
