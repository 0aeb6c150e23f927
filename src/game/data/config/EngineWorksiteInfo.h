#pragma once
// The configuration of a worksite, an obstacle the player clears: the level that unlocks it, the
// price of its removal, the deliveries it takes, and the worksites it depends on.
//
// Content-pack form (besides EquipmentInfo's): "unlockLevel", "currencyAmount", "deliveryTimer"
// (game seconds) and "deliveryAmount", each >= 0; "currencyType" (a CurrencyType), all required;
// "prerequisiteWorksites" (EngineWorksiteInfo ids) and "linkedToWorksite" (an EngineWorksiteInfo
// id), optional.
#include <cstdint>
#include <vector>

#include "game/data/config/EquipmentInfo.h"
#include "game/data/core/CurrencyType.h"

namespace airport {

class EngineWorksiteInfo : public EquipmentInfo {
public:
    int32_t UnlockLevel() const { return _unlockLevel; }
    airport::CurrencyType CurrencyType() const { return _currencyType; }
    int32_t CurrencyAmount() const { return _currencyAmount; }
    int32_t DeliveryTimer() const { return _deliveryTimer; }
    int32_t DeliveryAmount() const { return _deliveryAmount; }
    const std::vector<EngineWorksiteInfo*>& Prerequisites() const { return prerequisiteWorksites; }
    EngineWorksiteInfo* LinkedToWorksite() const { return linkedToWorksite; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetWorksite(int32_t unlockLevel, airport::CurrencyType currencyType, int32_t currencyAmount, int32_t deliveryTimer,
                     int32_t deliveryAmount, EngineWorksiteInfo* linked = nullptr) {
        _unlockLevel = unlockLevel;
        _currencyType = currencyType;
        _currencyAmount = currencyAmount;
        _deliveryTimer = deliveryTimer;
        _deliveryAmount = deliveryAmount;
        linkedToWorksite = linked;
    }

private:
    int32_t _unlockLevel = 0;
    airport::CurrencyType _currencyType = airport::CurrencyType::Dollar;
    int32_t _currencyAmount = 0;
    int32_t _deliveryTimer = 0;
    int32_t _deliveryAmount = 0;
    std::vector<EngineWorksiteInfo*> prerequisiteWorksites;
    EngineWorksiteInfo* linkedToWorksite = nullptr;
};

}  // namespace airport
