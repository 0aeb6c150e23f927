#pragma once
// A small airside for the aircraft tests (the default content pack, one runway, one taxiway
// network and a passenger flight of a signed contract), and a passenger aircraft whose step bodies
// record their calls and give the answers a test sets, so that the state machine's dispatch and
// chains can be seen.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/data/config/AircraftSpeedInfo.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport::testing {

// Records each step it is asked for ("Name" or "Name@date"); the offline steps answer from
// `answers` (false when not set) and may run `onLanding` to change the aircraft as a landing would.
class ProbeAircraft : public EngineAircraft {
public:
    using EngineAircraft::EngineAircraft;
    using EngineAircraft::HoldApproaching;
    using EngineAircraft::LightSimulateFromLandingToParking;
    using EngineAircraft::LightSimulateFromPushbackToTakeOff;

    std::vector<std::string> calls;
    std::map<std::string, bool> answers;
    std::function<void(ProbeAircraft&)> onLanding;
    float parkingServicePercentage = 0.25f;
    float pushbackPercentage = 0.75f;

    float ParkingServicePercentage() const override { return parkingServicePercentage; }
    float PushbackPercentage() const override { return pushbackPercentage; }
    // Sets a subscription handle of the record, as the steps that own them do.
    void HoldSubscriptions(const rx::Disposable& fuel, const rx::Disposable& pushbackWait, const rx::Disposable& closest,
                           const rx::Disposable& status, const rx::Disposable& link) {
        _askForFuelDisposable = fuel;
        _pushbackWaitDisposable = pushbackWait;
        _closestAircraftInFrontDisposable = closest;
        _currentStatusForDistancingDisposable = status;
        _currentLinkForDistancingDisposable = link;
    }
    void SetOnTaxilane(bool onTaxilane) { _onTaxilane = onTaxilane; }
    bool OnTaxilane() const { return _onTaxilane; }

protected:
    void ManageInGameLanding() override { calls.push_back("Landing"); }
    void ManageInGameLandingOnRunway(int64_t d) override { Record("LandingOnRunway", d); }
    void ManageInGameTaxiwayIn(int64_t d) override { Record("TaxiwayIn", d); }
    void ManageInGameParking(int64_t d) override { Record("Parking", d); }
    void ManageInGamePushback(int64_t d) override { Record("Pushback", d); }
    void ManageInGameTaxiwayOut(int64_t d) override { Record("TaxiwayOut", d); }
    void ManageInGameTakeOffOnRunway(int64_t d) override { Record("TakeOffOnRunway", d); }
    void ManageInGameTakeOff() override { calls.push_back("TakeOff"); }

    bool LightSimulateLanding(int64_t, int64_t) override {
        if (onLanding) onLanding(*this);
        return Answer("Landing");
    }
    bool LightSimulateTaxiwayIn(int64_t, int64_t) override { return Answer("TaxiwayIn"); }
    bool LightSimulateParking(int64_t) override { return Answer("Parking"); }
    bool LightSimulatePushback(int64_t, int64_t) override { return Answer("Pushback"); }
    bool LightSimulateTaxiwayOut(int64_t, int64_t) override { return Answer("TaxiwayOut"); }
    bool LightSimulateTakeOffProcess(int64_t, int64_t) override { return Answer("TakeOff"); }

private:
    void Record(const std::string& name, int64_t date) { calls.push_back(name + "@" + std::to_string(date)); }
    bool Answer(const std::string& name) {
        calls.push_back(name);
        const auto found = answers.find(name);
        return found != answers.end() && found->second;
    }
};

// The default pack, a runway and a taxiway network registered, and one passenger flight.
struct Airside {
    explicit Airside(bool withRunway = true, bool withTaxiway = true) {
        if (withRunway) SimulationEngine::AddNewEngineBuildable(&runway);
        if (withTaxiway) SimulationEngine::AddNewEngineBuildable(&taxiway);
        contract = std::make_unique<ContractInfo>("C1", pack.Model("aircraft_model_regional_72"), "Blue", 500, 2.0, 1000);
        flight = std::make_unique<PAXFlight>("F1", "R1", contract.get(), kLanding, 0, 0);
    }
    const AircraftSpeedInfo* Speeds() const { return AircraftConfigData::GetAircraftSpeedInfo(); }
    std::unique_ptr<ProbeAircraft> MakeProbe(engine::Vector3 position = {1, 2, 3}) const {
        return std::make_unique<ProbeAircraft>(*flight, Speeds(), position);
    }

    static constexpr int64_t kLanding = 1'748'851'200;  // 2025-06-02 08:00 UTC
    CurrentPack pack;
    EngineRunway runway;
    EngineTaxiway taxiway;
    std::unique_ptr<ContractInfo> contract;
    std::unique_ptr<PAXFlight> flight;
};

}  // namespace airport::testing
