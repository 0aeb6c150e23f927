/*
 * Gives simulation tests a flight and a piece of equipment whose answers are set at construction
 * and whose resets are counted, a loader for a content pack, and a loop that runs the engine
 * through a replay. CurrentPack loads into the shared GameData first and then reads the pack that
 * became current. The loop watches LightSimulation's static flag, so a test has to start its
 * replay before calling it.
 */
#pragma once
// Fakes and builders for the simulation tests: a flight of no particular kind, equipment with a
// daily cost, and a content pack loaded as the current one (for the aircraft configuration).
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/AircraftModel.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/data/config/support/TestPack.h"
#include "game/save/rows/FlightRow.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/simulation/equipment/EngineEquipment.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "engine/EngineLoop.h"

namespace airport::testing {

// Landing and taxiway-out share landing_, so the flight takes no time on the ground and
// SetTheoreticalLandingStartTime moves both. The real landing stays 0 whatever the test sets, and
// takeOffEnd is 0 unless given.
struct FakeFlight : IFlight {
    explicit FakeFlight(int64_t landing, bool cancelled = false, int64_t takeOffEnd = 0, std::string id = "flight")
        : id_(std::move(id)), landing_(landing), cancelled_(cancelled), takeOffEnd_(takeOffEnd) {}
    const std::string& FlightId() const override { return id_; }
    // The interface returns a reference, so the empty text has to be a member: a temporary would
    // be gone before the caller read it.
    const std::string& RampUID() const override { return empty_; }
    int64_t TheoreticalLandingStartTime() const override { return landing_; }
    void SetTheoreticalLandingStartTime(int64_t time) override { landing_ = time; }
    int64_t RealLandingStartTime() const override { return 0; }
    int64_t TheoreticalTaxiwayOutStartTime() const override { return landing_; }
    int64_t RealTakeOffEndTime() const override { return takeOffEnd_; }
    bool IsCancelled() const override { return cancelled_; }
    const std::string& From() const override { return empty_; }
    const std::string& To() const override { return empty_; }
    float RunwayWear() const override { return 0; }
    float TaxiwayWear() const override { return 0; }
    float RampWear() const override { return 0; }
    std::string GetContractId() const override { return contract_; }
    int32_t GetTakeOffPayment() const override { return 0; }
    std::string GetTakeOffPaymentDescription() const override { return {}; }
    // Counts the call and leaves the times and the cancelled flag as they were, so a test can
    // still compare them afterwards.
    void Reset() override { ++resets_; }
    FlightRow CreateFlightSave() const override { return {}; }

    std::string id_;
    std::string empty_;
    std::string contract_;
    int64_t landing_;
    bool cancelled_;
    int64_t takeOffEnd_;
    int resets_ = 0;
};

// Equipment paying `cost` a day (as one operation), recording the days it paid.
struct CostEquipment : EngineEquipment<EquipmentInfo> {
    explicit CostEquipment(int32_t cost = 100, EngineBuildableKind kind = EngineBuildableKind::CheckInDesk) : cost_(cost), kind_(kind) {}
    EngineBuildableKind Kind() const override { return kind_; }
    std::string TypeName() const override { return "CostEquipment"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    int32_t UpgradeDailyCosts() const override { return 0; }
    int32_t TotalDailyCost() const override { return cost_; }
    // Notes the time before handing over to the base class, so times shows which days were charged
    // and in which order, a repeated day included.
    std::vector<FinancialOperation> DailyCostFinancialOperations(int64_t time) const override {
        times.push_back(time);
        return EngineEquipment<airport::EquipmentInfo>::DailyCostFinancialOperations(time);
    }
    void Reset() override { ++resets; }
    void SetupForSimulation() override { ++setups; }

    int32_t cost_;
    EngineBuildableKind kind_;
    // Mutable because the method that records into it is const in the interface.
    mutable std::vector<int64_t> times;
    int resets = 0;
    int setups = 0;
};

// A content pack (the default one unless told), loaded into GameData and made current.
struct CurrentPack {
    // Throws when the load fails, which stops a test at once instead of letting it go on with a
    // null pack. The pack pointer is not owned here.
    explicit CurrentPack(const std::string& root = DefaultContentRoot().string()) {
        const ContentPackLoadResult result = LoadContentPackIntoGameData(root);
        if (!result.ok) throw std::runtime_error(result.error);
        pack = ContentPack::Current();
    }
    // Null when the id belongs to a configuration of another type, so callers should check an id
    // they are unsure of.
    AircraftModel* Model(const std::string& id) const { return dynamic_cast<AircraftModel*>(pack->Find(id)); }
    GeneralAviationAircraftModel* GaModel() const { return pack->All<GeneralAviationAircraftModel>().at(0); }
    ContentPack* pack = nullptr;
};

// Steps frames of dt until the offline replay has ended; gives the frames stepped (-1: it did not end).
inline int StepUntilReplayEnds(int maxFrames = 500, double dt = 1.0 / 60) {
    // The flag is read before each step. A result of 0 therefore means that no replay was running
    // at the call, and a replay that ends during the third step gives 3.
    for (int frames = 0; frames <= maxFrames; ++frames) {
        if (!LightSimulation::SimulationIsRunning().Value()) return frames;
        engine::EngineLoop::Step(1, dt);
    }
    return -1;
}

}  // namespace airport::testing
