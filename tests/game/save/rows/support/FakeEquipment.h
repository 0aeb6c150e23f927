/*
 * Stands in for a placed equipment, so that a save row can be built without a real scene building.
 * Getters that a row reads return the public fields below, which a test may change at any time
 * before building the row. The closed state and its toggle date come from the simulation twin
 * instead. The remaining operations do nothing or return a neutral value, so calling them does not
 * disturb what the test has set up.
 */
#pragma once
// A placed equipment as its save row reads it: a scene transform, its buildable values, a
// simulation twin and its equipment values, all set by the test.
#include <memory>
#include <string>
#include <utility>

#include "game/save/usersave/IEquipment.h"
#include "engine/GameObject.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/core/EngineShop.h"

namespace airport::testing {

class FakeEquipment : public IEquipment {
public:
    // The fake takes ownership of the twin. It must not be null, because the two closed-state
    // getters use it without a check.
    explicit FakeEquipment(std::unique_ptr<IEngineBuildable> twin = std::make_unique<EngineCateringBuilding>())
        : object(engine::GameObject::Create("Equipment")), twin(std::move(twin)) {}

    // The transform is the one of the created game object, so a test places the equipment by
    // moving that object.
    const engine::Transform& BuildableTransform() const override { return *object->transform(); }
    const std::string& UID() const override { return uid; }
    const std::string& BuildableId() const override { return buildableId; }
    std::string SkinId() const override { return skinId; }
    DateTime ConstructionIrlStartTime() const override { return constructionStart; }
    DateTime ConstructionIrlEndTime() const override { return constructionEnd; }
    int64_t ActivationDate() const override { return activationDate; }
    BuilderStatus CurrentBuilderStatus() const override { return status; }
    bool IsDefaultBuildable() const override { return isDefault; }
    bool IsStashed() const override { return isStashed; }
    // The operations of a scene buildable are not what a row reads.
    int32_t ConstructionTime() const override { return 0; }
    Buildable* GetBuildable() override { return nullptr; }
    void Initialize() override {}
    void Select() override {}
    bool CanStash() override { return false; }
    void Stash() override {}

    // The const view selects the read-only form of Closed(). The reference belongs to the twin and
    // is valid only as long as that twin is.
    const rx::ReactiveProperty<bool>& ClosedState() const override { return std::as_const(*twin).Closed(); }
    int64_t ClosedToggleDate() const override { return twin->ClosedToggleDate(); }
    int32_t Index() const override { return index; }
    bool CanWearOut() const override { return canWearOut; }
    float WearPercentage() const override { return wearPercentage; }
    int32_t WearResistance() const override { return wearResistance; }
    bool HasPerformanceRating() const override { return hasRating; }
    // Returned whatever hasRating says, so a caller has to ask HasPerformanceRating first.
    Ranking GetPerformanceRating() const override { return rating; }

    // What the save row does not read.
    bool ToggleClose(bool, int64_t) override { return false; }
    const EquipmentInfo* Info() const override { return nullptr; }
    bool IsRelatedToService() const override { return false; }
    bool IsOperative() const override { return true; }
    void SetIndex(int32_t value) override { index = value; }
    // Assigns nothing: the index stays at 3 until a test sets another.
    void InitIndex() override {}
    int32_t DailyCost() const override { return 0; }
    int32_t RepairDailyCost() const override { return 0; }
    // The flag is ignored here and in SetWearPercentage, and the value is simply stored.
    void SetWearResistance(int32_t value, bool) override { wearResistance = value; }
    void SetWearPercentage(float value, bool) override { wearPercentage = value; }
    int32_t RepairCost() const override { return 0; }
    // Reports failure and leaves the wear as it was.
    bool RepairEquipment() override { return false; }
    bool CanExpand() const override { return false; }
    void SetUnlockedExpansions(const std::vector<EquipmentExpansionRow>&) override {}
    void SetPerformanceRating(Ranking value) override { rating = value; }
    airport::Service* Service() const override { return nullptr; }
    std::string GetFormattedPerformanceDetail() const override { return {}; }
    bool IsUsed() const override { return false; }
    // Upgrades and expansions are empty, so they add no rows of their own to a save.
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override { return {}; }
    std::vector<EquipmentExpansionRow> SaveExpansions() const override { return {}; }

    engine::GameObject* object;
    std::unique_ptr<IEngineBuildable> twin;
    std::string uid = "checkin_7f3c2a10-1b2c-4d5e-8f90-a1b2c3d4e5f6";
    std::string buildableId = "checkin";
    std::string skinId = "checkin_blue";
    DateTime constructionStart = DateTime(2024, 3, 1, 10, 0, 0, DateTimeKind::Utc);
    DateTime constructionEnd = DateTime(2024, 3, 1, 10, 5, 30, DateTimeKind::Utc);
    // The same moment as constructionEnd in Unix seconds, 10:05:30 UTC on 1 March 2024. A test
    // that changes one may need to change the other.
    int64_t activationDate = 1'709'287'530;
    BuilderStatus status = BuilderStatus::Active;
    bool isDefault = false;
    // True while isDefault is false, so a row that mixed up the two flags would show it.
    bool isStashed = true;
    int32_t index = 3;
    bool canWearOut = true;
    float wearPercentage = 0.3725f;
    int32_t wearResistance = 12;
    bool hasRating = true;
    Ranking rating = Ranking::B;
};

}  // namespace airport::testing
