#pragma once
// The run-time missions of the revenue kinds: the best daily income, the shops' rent, the spending
// of the passengers of boarding aircraft, the cash the shops earned (all, by type, by service) and
// the airport's worth. InstallRevenueMissionKinds registers each kind for its definition class.
#include <string>
#include <vector>

#include "game/data/config/PlayMissionKinds.h"
#include "game/services/progression/missions/Mission.h"
#include "game/simulation/core/GameEngineTimeManager.h"

namespace airport {

class Shop;

void InstallRevenueMissionKinds();

// At each new game day, the income of the day that has just ended when it beats the progress.
class DailyIncomeMission : public Mission {
public:
    explicit DailyIncomeMission(const DailyIncomeMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
    // The sum of the operations of the game day before the current one.
    static float PreviousDayIncome();
    void OnDayChanged();
};

// + each "Duty Free Rent Earned".
class DutyFreeRentMission : public Mission {
public:
    explicit DutyFreeRentMission(const DutyFreeRentMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
};

// Each passenger aircraft is followed; the first time it is Boarding, + what its flight's
// passengers have spent.
class GatePaxRevenueEarnedMission : public Mission {
public:
    explicit GatePaxRevenueEarnedMission(const GatePaxRevenueEarnedMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
    static float SpendingOfFlight(const std::string& flightId);
};

// The sum of the cash earned by the accepted shops now, recounted at each report of one.
class ShopMoneyMission : public Mission {
public:
    explicit ShopMoneyMission(const ShopMoneyMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
    void SubscribeToEarnings(Shop* shop);
    virtual bool Accepts(const Shop& shop) const;

private:
    void Recount();
};
class ReachRevenueFromBuildableMission : public ShopMoneyMission {
public:
    explicit ReachRevenueFromBuildableMission(const ReachRevenueFromBuildableMissionData& data);
    bool Accepts(const Shop& shop) const override;

private:
    std::vector<std::string> _acceptedIds;
};
class ReachRevenueFromServiceMission : public ShopMoneyMission {
public:
    explicit ReachRevenueFromServiceMission(const ReachRevenueFromServiceMissionData& data);
    bool Accepts(const Shop& shop) const override;

private:
    std::string _serviceId;
};

// The airport's worth, set at each buildable joining the active or the inactive buildables.
class AirportWorthMission : public Mission {
public:
    explicit AirportWorthMission(const AirportWorthMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
};

}  // namespace airport
