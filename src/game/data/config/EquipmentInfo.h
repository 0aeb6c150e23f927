#pragma once
// The configuration of an operated piece of equipment: wear, passenger speed, daily cost, the
// waiting-time rating, the optional settings it allows and the hauls whose passengers may use it.
//
// Content-pack form (besides EngineBuildableInfo's; all optional):
//   "canWearOut", "canBeRepaired" (booleans), "wearResistance" (wear events absorbed, >= 0),
//   "repairCostPerWearPercent" (dollars per percent of wear, 0..kMaxRepairCostPerWearPercent so
//   that a whole repair stays a 32-bit amount), "canExpand" (boolean),
//   "isRelatedToService" (boolean) with "relatedService" (Service id, optional),
//   "wearByType": [{"type": WearType id, "wearIncrease": percent >= 0}],
//   "speedInfo": SpeedInfo id, "baseDailyCost": dollars >= 0,
//   "hasRatingSystem" (boolean) with "ratingSystem" (required when true),
//   "hasRatePercentage", "hasPeakTime", "canBeClosed", "hasFlightPerformance" (booleans),
//   "authorizedHauls": HaulType names (short, medium and long haul when absent).
#include <climits>
#include <cstdint>
#include <vector>

#include "game/data/core/HaulType.h"
#include "game/data/core/WearByType.h"
#include "game/data/config/BuildableWaitingTimesRankingInfo.h"
#include "game/data/config/EngineBuildableInfo.h"

namespace airport {

class Service;
class SpeedInfo;
class WearType;

class EquipmentInfo : public EngineBuildableInfo {
public:
    // 100 percent of wear at this cost per percent is the largest 32-bit repair amount.
    static constexpr int32_t kMaxRepairCostPerWearPercent = INT32_MAX / 100;

    bool CanWearOut() const { return _canWearOut; }
    bool CanBeRepaired() const { return _canBeRepaired; }
    int32_t WearResistance() const { return _wearResistance; }
    int32_t RepairCostPerWearPercent() const { return _repairCostPerWearPercent; }
    bool CanExpand() const { return _canExpand; }
    // Whether the equipment gives an aircraft service, and which. A service building's settings
    // (ServiceInfo) answer with the service they give.
    virtual bool IsRelatedToService() const { return _isRelatedToService; }
    virtual airport::Service* Service() const { return _relatedService; }
    // Whether a designer may edit the service relation: true here; a service building's settings
    // fix it (related, always) and answer false.
    virtual bool DisplayServiceRelation() { return true; }
    const std::vector<WearByType>& WearByTypes() const { return _wearByType; }
    SpeedInfo* GetSpeedInfo() const { return _speedInfo; }
    // A speed upgrade with at least one level.
    bool HasSpeedInfo() const;
    int32_t BaseDailyCost() const { return _baseDailyCost; }
    bool HasRatingSystem() const { return _hasRatingSystem; }
    const BuildableWaitingTimesRankingInfo& RatingSystem() const { return _ratingSystem; }
    bool HasRatePercentage() const { return _hasRatePercentage; }
    bool HasPeakTime() const { return _hasPeakTime; }
    bool CanBeClosed() const { return _canBeClosed; }
    bool HasFlightPerformance() const { return _hasFlightPerformance; }
    const std::vector<HaulType>& AuthorizedHauls() const { return _authorizedHauls; }

    // Percent of wear one event of the type adds: 0 when the equipment cannot be repaired, else
    // that of the first entry whose type has the same id (0 without one).
    float GetWearIncrease(const WearType* wearType) const;

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetWear(bool canWearOut, bool canBeRepaired, int32_t wearResistance, std::vector<WearByType> wearByType);
    void SetRepair(int32_t repairCostPerWearPercent) { _repairCostPerWearPercent = repairCostPerWearPercent; }
    void SetCanExpand(bool canExpand) { _canExpand = canExpand; }
    void SetRelatedService(bool isRelatedToService, airport::Service* relatedService) {
        _isRelatedToService = isRelatedToService;
        _relatedService = relatedService;
    }
    void SetSpeedInfo(SpeedInfo* speedInfo) { _speedInfo = speedInfo; }
    void SetBaseDailyCost(int32_t baseDailyCost) { _baseDailyCost = baseDailyCost; }
    void SetRatingSystem(bool hasRatingSystem, BuildableWaitingTimesRankingInfo ratingSystem);
    void SetOptionalSettings(bool hasRatePercentage, bool hasPeakTime, bool canBeClosed, bool hasFlightPerformance);
    void SetAuthorizedHauls(std::vector<HaulType> hauls) { _authorizedHauls = std::move(hauls); }

private:
    bool _canWearOut = false;
    bool _canBeRepaired = false;
    int32_t _wearResistance = 0;
    int32_t _repairCostPerWearPercent = 0;
    bool _canExpand = false;
    bool _isRelatedToService = false;
    airport::Service* _relatedService = nullptr;
    std::vector<WearByType> _wearByType;
    SpeedInfo* _speedInfo = nullptr;
    int32_t _baseDailyCost = 0;
    bool _hasRatingSystem = false;
    BuildableWaitingTimesRankingInfo _ratingSystem;
    bool _hasRatePercentage = false;
    bool _hasPeakTime = false;
    bool _canBeClosed = false;
    bool _hasFlightPerformance = false;
    // Until the content says otherwise, the airline hauls (not general aviation).
    std::vector<HaulType> _authorizedHauls = DefaultAuthorizedHauls();

    static std::vector<HaulType> DefaultAuthorizedHauls() { return {HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul}; }
};

}  // namespace airport
