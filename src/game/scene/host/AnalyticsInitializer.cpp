/*
 * Connects the game's event streams to analytics. Start() sets analytics up and waits for the game
 * to be ready; RegisterListeners() then subscribes to validations, upgrade purchases, service
 * vehicles and the rating answer, gathering the subscriptions in _tied. InstallDailySources() is
 * independent of that path: it fills in the callbacks of the daily report, which read the game's
 * state when they are called.
 */
#include "game/scene/host/AnalyticsInitializer.h"

#include <exception>

#include "engine/Debug.h"
#include "engine/Object.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/IAircraftModel.h"
#include "game/data/config/Service.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/buildables/services/VehicleHelpers.h"
#include "game/scene/host/AnalyticsGameplayEvents.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/airlines/PlayerServiceData.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/analytics/RateMyAppAnswers.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/vehicles/EngineInspectionCar.h"
#include "game/simulation/vehicles/IEngineServiceVehicle.h"

namespace airport {

void AnalyticsInitializer::Start() {
    // Initialization precedes the subscription, so analytics is set up before a listener can log,
    // even if the ready signal arrives at once.
    Analytics::Initialize(_logEverythingToPlayFab);
    // The callback goes through a Ref and tests Get(), so registration is skipped if the
    // initializer is gone by the time the game is ready.
    const engine::Ref<AnalyticsInitializer> self(this);
    _tied.Add(GameInitializationStatus::ObserveGameReady().Subscribe([self](const rx::Unit&) {
        if (AnalyticsInitializer* initializer = self.Get()) initializer->RegisterListeners();
    }));
}

namespace {

// Logs the general event for every purchase, then a second one if the upgraded building is a
// catering building or a fuel depot. Without a registry, or when no placed building has the uid,
// only the general event goes out.
void LogUpgrade(const UpgradePurchaseInfo& purchase) {
    const UpgradeAnalyticsInfo upgrade = UpgradeAnalyticsInfo::From(purchase);
    Analytics::LogEvent(BuildableUpgradedEvent(upgrade));
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    if (!registry) return;
    for (Buildable* placed : registry->Buildables()) {
        if (!placed || placed->UID() != upgrade.buildableUid) continue;
        if (dynamic_cast<CateringBuilding*>(placed))
            Analytics::LogEvent(CateringBuildingUpgradeEvent(upgrade));
        else if (dynamic_cast<FuelDepot*>(placed))
            Analytics::LogEvent(FuelDepotUpgradeEvent(upgrade));
        // The first building with the uid ends the search, so one purchase logs at most two
        // events.
        return;
    }
}

// Returns an empty Disposable for an engine that is not a service vehicle, which lets the caller
// add the result without a check.
rx::Disposable FollowServices(DepotVehicle& vehicle) {
    auto* service = dynamic_cast<IEngineServiceVehicle*>(vehicle.Engine.get());
    if (!service) return rx::Disposable();
    // The callback captures the type and the engine pointer by value, not the DepotVehicle
    // reference, so it does not rely on that record staying in place. The pointer is not owned; it
    // refers to the same object whose stream raises the callback.
    const VehicleType type = vehicle.Type;
    IEngineVehicle* twin = vehicle.Engine.get();
    return service->OnEndServiceAction().Subscribe([type, twin](IEngineAircraft* const& aircraft) {
        switch (type) {
            case VehicleType::CateringTruck: Analytics::LogEvent(CateringServiceNotationEvent(ServedAircraftInfo::Catering(aircraft))); break;
            case VehicleType::FuelTruck: Analytics::LogEvent(FuelServiceNotationEvent(ServedAircraftInfo::Fuel(aircraft))); break;
            case VehicleType::InspectionCar: {
                // The load is read at the moment the service ends. A twin of another class reports
                // a load of 0, and a missing aircraft or model a capacity of 0.
                const auto* car = dynamic_cast<const EngineInspectionCar*>(twin);
                const IAircraftModel* model = aircraft ? aircraft->AircraftModel() : nullptr;
                Analytics::LogEvent(InspectionServiceNotationEvent(car ? car->CurrentLoad() : 0.0f, model ? model->DataCapacity() : 0));
                break;
            }
            default: break;
        }
    });
}

}  // namespace

// Adds subscriptions without dropping earlier ones, so it must run once per initializer; a second
// run would log the same occurrence twice.
void AnalyticsInitializer::RegisterListeners() {
    if (GameEngineBuildableManager* registry = placed_kinds::Registry()) {
        // Follows a buildable from the moment it is added to the inactive list. The outer
        // subscription creates an inner one per buildable, and both end up in _tied.
        _tied.Add(registry->InactiveBuildables().ObserveAdd().Subscribe([this](const rx::CollectionAddEvent<Buildable*>& added) {
            Buildable* buildable = added.Value;
            if (!buildable) return;
            // Take(1) limits this to the first validation after the buildable was added.
            _tied.Add(buildable->OnValidate.Take(1).Subscribe([](const std::pair<Buildable*, bool>& validated) {
                if (validated.first) Analytics::LogEvent(BuildableValidatedEvent(validated.first->BuildableId(), validated.second));
            }));
        }));
    }
    _tied.Add(PlayerData::OnUpgradePurchased().Subscribe([](const UpgradePurchaseInfo& purchase) { LogUpgrade(purchase); }));
    _tied.Add(VehicleHelpers::ObserveServiceVehicleAdded().Subscribe([this](DepotVehicle* const& vehicle) {
        if (vehicle) _tied.Add(FollowServices(*vehicle));
    }));
    // Skip(1) drops the first value the stream delivers and Take(1) ends after the next: of the
    // values A, B, C only B is logged.
    _tied.Add(RateMyAppAnswers::Stream().Skip(1).Take(1).Subscribe([](const RateMyAppResult& result) { Analytics::LogEvent(RateMyAppEvent(result)); }));
}

// None of the callbacks captures this object, so they stay usable independently of the
// initializer's lifetime.
void AnalyticsInitializer::InstallDailySources() {
    Analytics::DailyReportSources& sources = Analytics::DailySources();
    sources.equipment = [](bool interior) {
        std::vector<BuildableAnalyticsInfo> list;
        GameEngineBuildableManager* registry = placed_kinds::Registry();
        if (!registry) return list;
        for (const BuildableConfiguration* configuration : GameData::AllBuildables()) {
            // The flag splits the configurations into two separate reports, so a configuration
            // appears in the interior list or in the other, not in both.
            if (!configuration || configuration->IsInterior() != interior) continue;
            BuildableAnalyticsInfo row{configuration->Id(), 0, 0};
            const auto count = [&](Buildable* placed) {
                if (!placed || placed->BuildableId() != configuration->Id()) return;
                // IsActive() decides the column, not the list the buildable was found in.
                if (placed->IsActive())
                    ++row.Enabled;
                else
                    ++row.Disabled;
            };
            for (Buildable* placed : registry->Buildables()) count(placed);
            for (Buildable* placed : registry->InactiveBuildables()) count(placed);
            // Configurations with nothing placed get no row. Two active and one inactive buildable
            // of a kind give a row with 2 enabled and 1 disabled.
            if (row.Enabled != 0 || row.Disabled != 0) list.push_back(std::move(row));
        }
        return list;
    };
    sources.commercialFlights = [] {
        DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
        if (!save) return int32_t{0};
        // A failed count is logged and becomes 0, so the exception does not reach the caller. A
        // result of 0 can therefore also mean that no save is open.
        try {
            return save->CountFlightPerformances(std::nullopt, std::nullopt);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("[Analytics] The flight records could not be counted: ") + error.what());
            return int32_t{0};
        }
    };
    sources.generalAviationFlights = [] {
        int32_t flights = 0;
        if (GameEngineBuildableManager* registry = placed_kinds::Registry())
            for (const GeneralAviationRamp* ramp : registry->GeneralAviationRamps())
                if (ramp) flights += ramp->GetFlightsCount();
        return flights;
    };
    sources.passengersWelcomed = [] { return PlayerData::TotalPaxCount().Value(); };
    sources.availableServices = [] {
        std::vector<std::string> available;
        for (const Service* service : GameData::AllServices())
            if (service && PlayerServiceData::IsServiceAvailable(service->Id())) available.push_back(service->Id());
        return available;
    };
    // Needs both an unlocked airline with medium haul and the medium-haul upgrade on the front
    // runway. Without a registry or a runway the answer is false, whatever the airlines offer.
    sources.mediumHaulLicense = [] {
        bool offered = false;
        for (const auto& row : PlayerAirlinesData::Airlines())
            if (row && row->IsUnlocked() && row->Airline() && row->Airline()->HasMediumHaul()) offered = true;
        GameEngineBuildableManager* registry = placed_kinds::Registry();
        if (!offered || !registry || registry->Runways().empty() || !registry->Runways().front()) return false;
        return registry->Runways().front()->HasMediumHaulUpgrade();
    };
}

}  // namespace airport
