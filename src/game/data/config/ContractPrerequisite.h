#pragma once
// A condition on the player's airport that must hold before an offer can be signed: passenger
// capacity, a building of some level, a number of buildings, stair trucks, or upgrades bought on
// enough buildings. Designers author the assets (one kind per "$type", each with its conditions);
// an offer holds copies (Clone) whose Variable is the required value for that offer.
//
// The tests read the live airport through ContractPrerequisiteAirport, which the scene's buildable
// registry installs when it wakes (scene/ContractPrerequisiteAirport.cpp); unset, the airport is
// empty: capacities and counts are 0 and no upgrade is bought.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class BuildableConfiguration;
class UpgradeInfo;

// What the prerequisites read of the placed airport. Evaluated on demand, nothing is cached.
class ContractPrerequisiteAirport {
public:
    struct PlacedBuildable {
        std::string buildableId;
        int32_t level = 0;
        bool isPaxEquipment = false;  // passenger-processing equipment (it has a passenger speed)
        float paxSpeed = 0.0f;        // at the current game time
    };
    virtual ~ContractPrerequisiteAirport() = default;
    // Every placed buildable of the simulation's collection, in collection order.
    virtual std::vector<PlacedBuildable> PlacedBuildables() const = 0;
    // Per placed ramp, the passenger speeds of its boarding desks at the current game time.
    virtual std::vector<std::vector<float>> RampBoardingDeskSpeeds() const = 0;
    virtual int32_t UsableStairTruckCount() const = 0;
    // The saved equipment upgrades of at least that level among those ids, as (buildable uid,
    // upgrade id) pairs, read from the save (blocking).
    virtual std::vector<std::pair<std::string, std::string>> EquipmentUpgrades(int32_t minimumLevel,
                                                                               const std::vector<std::string>& upgradeIds) const = 0;

    // Null until installed.
    static const ContractPrerequisiteAirport* Current();
    static void Set(const ContractPrerequisiteAirport* airport);
};

// ---- Conditions: plain designer-set parts of a prerequisite asset ----
class ContractPrerequisiteCondition {
public:
    virtual ~ContractPrerequisiteCondition() = default;
    virtual bool IsConditionFilled(int32_t variable) const = 0;
};

class ContractPrerequisiteCapacityCondition : public ContractPrerequisiteCondition {
public:
    // The sum over the matching passenger-processing equipment of PAXSpeed × 60 (single
    // precision), each rounded half to even by itself.
    virtual int32_t GetCapacity() const;
    bool IsConditionFilled(int32_t variable) const override { return GetCapacity() >= variable; }

    std::vector<BuildableConfiguration*> _possibleEquipments;
};

class ContractPrerequisiteCheckInCapacityCondition : public ContractPrerequisiteCapacityCondition {
public:
    // The largest ramp value (its boarding desks' summed PAXSpeed × 60, rounded half to even); 0
    // without ramps. The possible-equipment list plays no part.
    int32_t GetCapacity() const override;
};

class ContractPrerequisiteSecurityCapacityCondition : public ContractPrerequisiteCapacityCondition {
public:
    // The base capacity over the matching equipment: a fixed 0 would make the condition
    // impossible to meet on any drawn offer.
    int32_t GetCapacity() const override { return ContractPrerequisiteCapacityCondition::GetCapacity(); }
};

class ContractPrerequisiteOwnBuildableOfLevelCondition : public ContractPrerequisiteCondition {
public:
    bool IsConditionFilled(int32_t variable) const override;
    std::vector<BuildableConfiguration*> _possibleBuildables;
};

class ContractPrerequisiteOwnBuildablesInAreaCondition : public ContractPrerequisiteCondition {
public:
    bool IsConditionFilled(int32_t variable) const override;
    std::vector<BuildableConfiguration*> _possibleBuildables;
};

class ContractPrerequisiteOwnStairTrucksCondition : public ContractPrerequisiteCondition {
public:
    bool IsConditionFilled(int32_t variable) const override;
};

class ContractPrerequisiteUpgradeCondition : public ContractPrerequisiteCondition {
public:
    // Distinct (buildable, upgrade) pairs among the saved upgrades of level >= variable.
    bool IsConditionFilled(int32_t variable) const override;
    std::vector<UpgradeInfo*> _possibleUpgrades;
    int32_t _buildableCount = 0;
};

// ---- Prerequisites ----
class ContractPrerequisite : public ServerUpdatableConfig {
public:
    static constexpr const char* kVariablePlaceholder = "#VARIABLE";
    static constexpr const char* kIconFolder = "Icons/";

    const std::string& DescriptionKey() const { return _descriptionKey; }
    const std::string& IconName() const { return _iconName; }
    int32_t Variable() const { return _variable; }
    void InitVariable(int32_t value) { _variable = value; }

    virtual bool IsPrerequisiteFilled() const = 0;
    // A new asset of the same kind with the same id, texts and (shared) conditions; Variable 0.
    virtual std::unique_ptr<ContractPrerequisite> Clone() const = 0;

    std::string GetIconPath() const { return kIconFolder + _iconName; }
    // The translation of the key with every "#VARIABLE" replaced by Variable.
    std::string GetDescription() const;

    // "descriptionKey" and "iconName" (both optional); the kind reads its conditions.
    void Read(ConfigReader& reader) override;

    std::string _descriptionKey;
    std::string _iconName;

protected:
    void CopyTo(ContractPrerequisite& copy) const;

private:
    int32_t _variable = 0;
};

// Every condition of the list passes for Variable (an empty list is filled); the first failing
// one ends the test.
template <class Condition>
class ContractPrerequisiteWithConditions : public ContractPrerequisite {
public:
    bool IsPrerequisiteFilled() const override {
        for (const auto& condition : _conditions)
            if (!condition || !condition->IsConditionFilled(Variable())) return false;
        return true;
    }
    std::vector<std::shared_ptr<Condition>> _conditions;
};

class CheckInCapacityContractPrerequisite : public ContractPrerequisiteWithConditions<ContractPrerequisiteCheckInCapacityCondition> {
public:
    std::unique_ptr<ContractPrerequisite> Clone() const override;
    void Read(ConfigReader& reader) override;
};

// Its conditions are capacity conditions of any of the three kinds ("kind": "Capacity",
// "CheckInCapacity" or "SecurityCapacity"; Capacity when absent).
class EquipmentCapacityContractPrerequisite : public ContractPrerequisiteWithConditions<ContractPrerequisiteCapacityCondition> {
public:
    std::unique_ptr<ContractPrerequisite> Clone() const override;
    void Read(ConfigReader& reader) override;
};

class HaveBuildableWithUpgradePrerequisite : public ContractPrerequisiteWithConditions<ContractPrerequisiteUpgradeCondition> {
public:
    std::unique_ptr<ContractPrerequisite> Clone() const override;
    void Read(ConfigReader& reader) override;
};

class OwnBuildableOfLevelContractPrerequisite
    : public ContractPrerequisiteWithConditions<ContractPrerequisiteOwnBuildableOfLevelCondition> {
public:
    std::unique_ptr<ContractPrerequisite> Clone() const override;
    void Read(ConfigReader& reader) override;
};

class OwnBuildablesInAreaContractPrerequisite
    : public ContractPrerequisiteWithConditions<ContractPrerequisiteOwnBuildablesInAreaCondition> {
public:
    std::unique_ptr<ContractPrerequisite> Clone() const override;
    void Read(ConfigReader& reader) override;
};

// One condition of its own: its result is the prerequisite's.
class OwnStairTrucksContractPrerequisite : public ContractPrerequisite {
public:
    bool IsPrerequisiteFilled() const override { return _condition.IsConditionFilled(Variable()); }
    std::unique_ptr<ContractPrerequisite> Clone() const override;
    ContractPrerequisiteOwnStairTrucksCondition _condition;
};

}  // namespace airport
