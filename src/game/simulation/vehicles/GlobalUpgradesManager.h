#pragma once
// The airport-wide levels of the five vehicle kinds. Each kind has one factory (static, empty until
// a game is loaded) holding its level configuration, its purchase times and, once asked for, its
// EngineVehicleLevel. A new game starts every kind at level 1 and writes one "global_upgrade" row
// per kind; a loaded game takes the purchase times from its rows. Buying a fuel-truck,
// catering-truck or inspection-car level logs its analytics event; the pushback and stair truck
// levels log none.
//
// The scene's instance holds the five configurations (SetLevelInfos, or SetLevelInfosFrom a
// content pack by the ids below); the static operations read them from the registered instance.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/config/TruckLevelUpgradeInfo.h"
#include "game/simulation/equipment/UpgradeFactory.h"
#include "game/data/tinkerholt/Singleton.h"
#include "rx/CompositeDisposable.h"
#include "game/save/rows/UpgradeRow.h"
#include "game/simulation/vehicles/EngineVehicleLevel.h"

namespace airport {

class ContentPack;
class DatabaseUserSave;

class GlobalUpgradesManager : public Tinkerholt::Singleton<GlobalUpgradesManager> {
public:
    using TruckLevelFactory = UpgradeFactory<EngineVehicleLevel, TruckLevelUpgradeInfo, TruckLevelUpgradeLevel>;

    static constexpr const char* kCateringTruckUpgradeEvent = "catering_truck_upgrade";
    static constexpr const char* kFuelTruckUpgradeEvent = "fuel_truck_upgrade";
    static constexpr const char* kInspectionCarUpgradeEvent = "inspection_car_upgrade";
    static constexpr const char* kCateringTruckAmount = "catering_truck_amount";
    static constexpr const char* kCateringBuildingAmount = "catering_building_amount";
    static constexpr const char* kCateringTruckLevel = "catering_truck_level";
    static constexpr const char* kRampAmount = "ramp_amount";
    static constexpr const char* kCateringShContractSigned = "catering_SH_contract_signed";
    static constexpr const char* kCateringMhContractSigned = "catering_MH_contract_signed";
    static constexpr const char* kCateringLhContractSigned = "catering_LH_contract_signed";
    static constexpr const char* kFuelTruckAmount = "fuel_truck_amount";
    static constexpr const char* kFuelBuildingAmount = "fuel_building_amount";
    static constexpr const char* kFuelTruckLevel = "fuel_truck_level";
    static constexpr const char* kShRampAmount = "SH_ramp_amount";
    static constexpr const char* kMhRampAmount = "MH_ramp_amount";
    static constexpr const char* kLhRampAmount = "LH_amount_ramp";
    static constexpr const char* kFuelContractSigned = "fuel_contract_signed";
    static constexpr const char* kInspectionCarAmount = "inspection_car_amount";
    static constexpr const char* kInspectionBuildingAmount = "inspection_building_amount";
    static constexpr const char* kInspectionCarLevel = "inspection_car_level";
    static constexpr const char* kInspectionShContractSigned = "inspection_SH_contract_signed";
    static constexpr const char* kInspectionMhContractSigned = "inspection_MH_contract_signed";
    static constexpr const char* kInspectionLhContractSigned = "inspection_LH_contract_signed";

    static constexpr const char* kFuelTruckLevelId = "fuel_truck_level";
    static constexpr const char* kCateringTruckLevelId = "catering_truck_level";
    static constexpr const char* kInspectionCarLevelId = "inspection_car_level";
    static constexpr const char* kPushbackTruckLevelId = "pushback_truck_level";
    static constexpr const char* kStairTruckLevelId = "stair_truck_level";

    // The scene's five level configurations (any may be null: that kind then has no level object).
    void SetLevelInfos(TruckLevelUpgradeInfo* fuelTruck, TruckLevelUpgradeInfo* cateringTruck, TruckLevelUpgradeInfo* inspectionCar,
                       TruckLevelUpgradeInfo* pushbackTruck, TruckLevelUpgradeInfo* stairTruck);
    // The pack's truck-level configurations of the five ids (one missing: that kind has none).
    void SetLevelInfosFrom(const ContentPack& pack);

    static TruckLevelFactory& FuelTruckLevelFactory();
    static TruckLevelFactory& CateringTruckLevelFactory();
    static TruckLevelFactory& InspectionCarLevelFactory();
    static TruckLevelFactory& PushbackTruckLevelFactory();
    static TruckLevelFactory& StairTruckLevelFactory();
    // (configuration id, levels bought), one pair per airport-wide upgrade made so far.
    static std::vector<std::pair<std::string, int32_t>>& GlobalUpgrades();

    // The kind's level object, made on first use; null without a configuration.
    static EngineVehicleLevel* FuelTruckLevel();
    static EngineVehicleLevel* CateringTruckLevel();
    static EngineVehicleLevel* InspectionCarLevel();
    static EngineVehicleLevel* PushbackTruckLevel();
    static EngineVehicleLevel* StairTruckLevel();
    // The levels bought of the kind (0 without a level object).
    static int32_t GetFuelTruckLevel();
    static int32_t GetCateringTruckLevel();
    static int32_t GetInspectionCarLevel();
    static int32_t GetPushbackTruckLevel();
    static int32_t GetStairTruckLevel();

    // Gives each factory its configuration; one without a purchase gets one now.
    static void InitializeFactories();
    // New game: every kind at level 1, its rows written (fuel, catering, inspection, pushback,
    // stair), then the analytics subscribed.
    static void Initialize();
    // The rows Initialize would write, in its order (one level-1 row per configured kind at the
    // current game time), given without writing them or touching the factories: the migration
    // that brings vehicles into an old save writes them into the copy it migrates.
    static std::vector<UpgradeRow> InitialUpgradeRows();
    // Loaded game: the purchase times of each kind from the save's rows, then the analytics.
    static void Restore(DatabaseUserSave& userSave);
    // The times of the rows of that configuration, in row order.
    static std::vector<int64_t> SelectTruckUpgrades(const std::vector<UpgradeRow>& upgradeRows, const TruckLevelUpgradeInfo* trucLevelInfo);

    // The analytics of a level bought.
    static void OnFuelTruckUpdated();
    static void OnCateringTruckUpdated();
    static void OnInspectionCarUpdated();

private:
    static void SubscribeAnalytics();

    TruckLevelUpgradeInfo* _fuelTruckLevelInfo = nullptr;
    TruckLevelUpgradeInfo* _cateringTruckLevelInfo = nullptr;
    TruckLevelUpgradeInfo* _inspectionCarLevelInfo = nullptr;
    TruckLevelUpgradeInfo* _pushbackTruckLevelInfo = nullptr;
    TruckLevelUpgradeInfo* _stairTruckLevelInfo = nullptr;
};

}  // namespace airport
