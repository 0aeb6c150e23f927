/*
 * Builds the wear types, equipment configurations and twin that equipment tests start from. The
 * two factories hand ownership to the test, while the twin receives its configuration as a raw
 * pointer. Its overrides answer from public fields, so a test can change a value between calls,
 * and its save hooks append to two vectors the test can read back.
 */
#pragma once
// An equipment twin of any kind over a configuration built in code, with the wear saves it
// makes recorded.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/WearType.h"
#include "game/simulation/equipment/EngineEquipment.h"

namespace airport::testing {

struct NamedWearType : WearType {
    void SetId(std::string id) { _id = std::move(id); }
};

inline std::unique_ptr<NamedWearType> MakeWearType(const std::string& id) {
    auto type = engine::ScriptableObject::CreateInstance<NamedWearType>();
    type->SetId(id);
    return type;
}

inline std::unique_ptr<EquipmentInfo> MakeEquipmentInfo(const std::string& id) {
    auto info = engine::ScriptableObject::CreateInstance<EquipmentInfo>();
    info->SetId(id);
    info->SetName(id);
    return info;
}

struct TestEquipment : EngineEquipment<EquipmentInfo> {
    // Twins built with the default uid all share "equipment_1"; pass distinct ones when a test
    // needs several.
    explicit TestEquipment(const airport::EquipmentInfo* info = nullptr, EngineBuildableKind kind = EngineBuildableKind::CheckInDesk,
                           std::string uid = "equipment_1")
        : kind_(kind) {
        SetInfo(info);
        SetUID(std::move(uid));
        // Both hooks capture this, so the twin must stay at its address for as long as they can be
        // called.
        SetWearSaveHooks([this](float wear) { savedWear.push_back(wear); },
                         [this](int32_t resistance) { savedResistance.push_back(resistance); });
    }
    EngineBuildableKind Kind() const override { return kind_; }
    std::string TypeName() const override { return "TestEquipment"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    // As the desks, passenger services and shops: the bought levels of the passenger speed.
    int32_t UpgradeDailyCosts() const override {
        // Without a passenger speed the pointer is null and the cost is 0.
        const EngineEquipmentSpeed* speed = EngineEquipmentPAXSpeed();
        return speed ? speed->GetAdditionalDailyCosts() : 0;
    }
    float WearReductionValue() const override { return reduction; }
    HaulType DailyCostRampHaul() const override { return rampHaul; }

    EngineBuildableKind kind_;
    float reduction = 0.0f;
    HaulType rampHaul = HaulType::GeneralAviation;
    // Values are kept in call order, repeats included.
    std::vector<float> savedWear;
    std::vector<int32_t> savedResistance;
};

}  // namespace airport::testing
