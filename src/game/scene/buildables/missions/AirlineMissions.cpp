/*
 * Each mission turns game events into progress: RegisterListeners subscribes to broadcasts,
 * reactive properties or collections, and the callbacks filter what they receive before calling
 * IncrementProgress or SetProgress. Subscriptions are kept in the mission's _disposables, which
 * ties the callbacks' captured this to the mission's own cleanup. InstallAirlineMissionKinds pairs
 * each data type with its mission and, for most kinds, with a function that computes a value from
 * the present state of the save or the registry. The listeners and those functions share helpers
 * such as HasHaul, LicensedDesk and HasReached, so changing one helper changes both sides.
 */
#include "game/scene/buildables/missions/AirlineMissions.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/Debug.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/missions/MissionKindRegistration.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/services/airlines/AirlineExtensions.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/RampPlanning.h"

namespace airport {

using mission_kinds::Keep;
using mission_kinds::Listen;
using mission_kinds::Register;

namespace {

// Null while there is no game engine; both callers test for it.
GameEngineBuildableManager* Registry() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

// Any missing link from contract to model to aircraft type gives false, so an incomplete contract
// counts for no haul.
bool HasHaul(const ContractInfo* contract, HaulType haul) {
    const AircraftModel* model = contract ? contract->GetAircraftModel() : nullptr;
    const PAXAircraftType* type = model ? model->AircraftType() : nullptr;
    return type && type->GetHaulType() == haul;
}

// The mean wear over the contract's stored flights (0 without any, or without a save).
float AverageWear(const PlayerContractRow& record) {
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    return save ? save->GetAverageWearForFlightPerformanceByContractId(record.ContractId()) : 0.0f;
}

bool SameAirline(const Airline* airline, const std::string& id) { return airline && airline->Id() == id; }

// Hauls are compared by enumerator value, so a ramp also covers the hauls below its own: a ramp of
// value 2 satisfies 1 and 2 but not 3. The enumerators must therefore stay in ascending order. A
// desk without a ramp never counts.
bool LicensedDesk(const BoardingDesk* desk, HaulType haul) {
    const Ramp* ramp = desk ? desk->LinkedRamp() : nullptr;
    return ramp && static_cast<int>(ramp->RampHaul()) >= static_cast<int>(haul);
}

}  // namespace

// ---- Contracts signed ----
void SignContractsMission::RegisterListeners() {
    Listen<ContractInfo*>(_disposables, BroadcastEvents::ContractSigned, [this](ContractInfo* const& contract) {
        // Here _contractType holds a haul type, matched against the contract's aircraft, and not a
        // ContractType.
        if (HasHaul(contract, _contractType)) IncrementProgress(1);
    });
}

// ---- Partnerships ----
void SignPartnershipMission::RegisterListeners() {
    for (const auto& airline : PlayerAirlinesData::Airlines()) {
        // Without an _airline, every airline in the list is followed.
        if (!airline || (_airline && airline->AirlineId() != _airline->Id())) continue;
        // Skip(1) drops the value the property gives on subscribing, so an airline already
        // unlocked at registration adds nothing; only a later change to unlocked does.
        Keep(*this, _disposables, airline->isUnlocked.Skip(1).Subscribe([this](const bool& unlocked) {
            if (unlocked) IncrementProgress(1);
        }));
    }
}

// ---- Flights placed ----
bool PlaceContractMission::Counts(const PAXFlight& flight) const {
    // The slot time is read from the generated offer with the contract's id, not from the flight's
    // contract. If that offer is gone, the flight doesn't count and an error is logged.
    const ContractInfo* contract = flight.GetContractInfo();
    if (!contract || contract->ContractType() != ContractType::Regular) return false;
    std::shared_ptr<ContractInfo> offer;
    if (!ContractManager::GeneratedContracts().TryGetValue(contract->Id(), offer) || !offer) {
        engine::Debug::LogError(kNoContractFound);
        return false;
    }
    return offer->SlotTime() == _slotTime;
}

void PlaceContractMission::RegisterListeners() {
    // The two subscriptions are grouped so that placing and removing are always followed together.
    rx::CompositeDisposable both;
    both.Add(RampPlanning::FlightAdded().Subscribe([this](PAXFlight* const& flight) {
        if (flight && Counts(*flight)) IncrementProgress(1);
    }));
    both.Add(RampPlanning::FlightRemoved().Subscribe([this](PAXFlight* const& flight) {
        // A removal goes through the same test as a placement, so only a flight that would count
        // is taken back: three placed and one removed leaves 2. The offer must still be among the
        // generated contracts for the subtraction to happen.
        if (flight && Counts(*flight)) SetProgress(Progress().Value() - 1);
    }));
    // Held in a serial slot, so registering again replaces the earlier pair instead of counting
    // each flight twice.
    _serialDisposable.Set(rx::Disposable::Create([both] { both.Dispose(); }));
    // Cleared with the other subscriptions: at unregistration, completion or disposal.
    _disposables.Add(rx::Disposable::Create([serial = _serialDisposable] { serial.Clear(); }));
}

// ---- Contract ends ----
CompleteContractsMission::CompleteContractsMission(const CompleteContractsMissionData& data)
    : Mission(&data),
      _airlineId(data.GetAirline() ? data.GetAirline()->Id() : std::string()),
      _hasContractType(data.HasContractType()),
      _contractType(data.GetContractType()) {}

void CompleteContractsMission::RegisterListeners() {
    Listen<PlayerContractRow*>(_disposables, BroadcastEvents::ContractCompleted, [this](PlayerContractRow* const& record) {
        const ContractInfo* info = record ? record->Info() : nullptr;
        if (!info) return;
        // An empty _airlineId means the mission names no airline and this filter is skipped.
        if (!_airlineId.empty() && !SameAirline(info->GetAirline(), _airlineId)) return;
        if (_hasContractType && info->ContractType() != _contractType) return;
        IncrementProgress(1);
    });
}

// ---- Relationship ----
RelationshipWithAirlineMission::RelationshipWithAirlineMission(const RelationshipWithAirlineMissionData& data)
    : Mission(&data), _type(data.MissionRelationshipType()), _anyAirline(data.GetAirline() == nullptr) {
    // Stays null when no airline is named, and may be null for a named one without player data.
    // _anyAirline tells the two cases apart in RegisterListeners.
    _airline = data.GetAirline() ? PlayerAirlinesData::GetAirlinePlayerData(data.GetAirline()) : nullptr;
    // Only later gains count.
    if (_airline) _lastRelationship[_airline->AirlineId()] = _airline->Relationship();
}

// A Reach mission keeps the highest relationship seen, so a later drop doesn't lower its progress.
// The other type adds up gains, each measured from the airline's last known value.
void RelationshipWithAirlineMission::OnRelationship(const std::string& airlineId, int32_t relationship) {
    if (_type == RelationshipWithAirlineMissionData::RelationshipMissionType::Reach) {
        if (static_cast<float>(relationship) > Progress().Value()) SetProgress(static_cast<float>(relationship));
        return;
    }
    auto last = _lastRelationship.find(airlineId);
    // An airline seen for the first time only sets its baseline, so points it already had aren't
    // counted as a gain.
    if (last == _lastRelationship.end()) {
        _lastRelationship[airlineId] = relationship;
        return;
    }
    const int32_t gain = relationship - last->second;
    // The baseline follows drops too, so points lost and won back count again: from 50 down to 40
    // adds nothing, then 40 up to 55 adds 15.
    last->second = relationship;
    if (gain > 0) IncrementProgress(static_cast<float>(gain));
}

void RelationshipWithAirlineMission::RegisterListeners() {
    // A named airline without player data has nothing to follow, so the mission registers no
    // listener.
    if (!_anyAirline && !_airline) return;
    // The baselines must be in place before the subscriptions below: a value delivered on
    // subscribing then equals its baseline and adds nothing.
    if (_anyAirline) {
        // Each airline counts against its own relationship at registration.
        for (const auto& airline : PlayerAirlinesData::Airlines())
            if (airline) _lastRelationship[airline->AirlineId()] = airline->Relationship();
    }
    for (const auto& airline : PlayerAirlinesData::Airlines()) {
        if (!airline || (!_anyAirline && airline.get() != _airline)) continue;
        // The id is copied into the callback, which uses it as the key of _lastRelationship.
        const std::string id = airline->AirlineId();
        Keep(*this, _disposables, airline->RelationshipProperty().Subscribe([this, id](const int32_t& r) { OnRelationship(id, r); }));
        // Subscribing can itself deliver a value that completes the mission, and going on would
        // attach more listeners to a finished one.
        if (IsCompleted().Value()) return;
    }
}

// ---- Relationship threshold ----
float AirlineRelationshipCountMission::Count(int64_t threshold) {
    int32_t count = 0;
    for (const auto& airline : PlayerAirlinesData::Airlines())
        if (airline && static_cast<int64_t>(airline->Relationship()) >= threshold) ++count;
    return static_cast<float>(count);
}

void AirlineRelationshipCountMission::RegisterListeners() {
    for (const auto& airline : PlayerAirlinesData::Airlines()) {
        if (!airline) continue;
        // Any change recounts all airlines instead of adding one, so the progress also falls when
        // an airline drops below the threshold, and an airline rising further above it isn't
        // counted twice.
        Keep(*this, _disposables, airline->RelationshipProperty().Subscribe([this](const int32_t&) { SetProgress(Count(_threshold)); }));
        // The callback may run during the subscription and complete the mission, so the loop stops
        // there.
        if (IsCompleted().Value()) return;
    }
}

// ---- Unlocks ----
void AirlineUnlockedCountMission::RegisterListeners() {
    Keep(*this, _disposables, PlayerAirlinesData::OnAirlineUnlocked().Subscribe([this](const std::shared_ptr<PlayerAirlineRow>&) { IncrementProgress(1); }));
}

// ---- Pass ranks ----
int32_t AirlinePassRankReachedCountMission::MaxRank(const PlayerAirlineRow& airline) {
    if (!airline.Airline()) return 0;
    const AirlinePassConfig* pass = AirlinePassDataRetriever(*airline.Airline()).Pass();
    if (!pass) return 0;
    int32_t best = 0;
    for (const AirlinePassReward& reward : pass->Rewards()) best = std::max(best, reward.Rank());
    return best;
}

bool AirlinePassRankReachedCountMission::HasReached(const PlayerAirlineRow& airline, int32_t rank, bool useMaxRank) {
    if (!airline.Airline()) return false;
    const AirlinePassDataRetriever pass(*airline.Airline());
    // With useMaxRank, the rank argument is ignored and the target is the airline's own highest
    // reward rank, which can differ between airlines. The pass must exist, because MaxRank would
    // otherwise supply 0 as the target.
    if (useMaxRank) return pass.Pass() && pass.HasReachedRank(MaxRank(airline));
    return pass.HasReachedRank(rank);
}

void AirlinePassRankReachedCountMission::RegisterListeners() {
    for (const auto& airline : PlayerAirlinesData::Airlines()) {
        if (!airline || !airline->Airline()) continue;
        const AirlinePassDataRetriever pass(*airline->Airline());
        const bool completed = pass.Pass() && pass.HasReachedRank(MaxRank(*airline));
        if (completed || pass.GetCurrentRank() >= _rankToReach) continue;
        // The callback keeps a plain pointer, so the player's airline row has to outlive the
        // subscription.
        PlayerAirlineRow* followed = airline.get();
        // One flag per airline, shared by all copies of the callback. Experience keeps changing
        // after the rank is reached, and without the flag each further change would count the
        // airline again.
        auto done = std::make_shared<bool>(false);
        // Skip(1) ignores the experience held at registration; the rank is only tested again once
        // that experience changes.
        Keep(*this, _disposables, airline->_passExperience.Skip(1).Subscribe([this, followed, done](const int64_t&) {
            if (*done || !HasReached(*followed, _rankToReach, _useMaxRank)) return;
            *done = true;
            IncrementProgress(1);
        }));
    }
}

// ---- Licences ----
void FlightLicenseMission::RegisterListeners() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    // Only desks added from now on are seen; those already standing are counted by the function
    // registered for this kind. The ramp is read at the moment of the addition, so it has to be
    // linked to the desk by then.
    Keep(*this, _disposables, registry->BoardingDesks().ObserveAdd().Subscribe([this](const rx::CollectionAddEvent<BoardingDesk*>& added) {
        if (LicensedDesk(added.Value, _haulType)) IncrementProgress(1);
    }));
}

// ---- Wear ----
void GetWearLevelOnContractMission::RegisterListeners() {
    Listen<PlayerContractRow*>(_disposables, BroadcastEvents::ContractCompleted, [this](PlayerContractRow* const& record) {
        if (!record) return;
        // Wear is a fraction and the progress a percentage of remaining condition: a mean wear of
        // 0.25 gives 75. Only a better contract replaces the value, so the progress holds the best
        // one so far.
        const float condition = (1.0f - AverageWear(*record)) * 100.0f;
        if (condition > Progress().Value()) SetProgress(condition);
    });
}

// ---- An airline's flights ----
AirlineFlightsCompletedMission::AirlineFlightsCompletedMission(const AirlineFlightsCompletedMissionData& data)
    : Mission(&data), _airlineId(data.GetAirline() ? data.GetAirline()->Id() : std::string()) {}

void AirlineFlightsCompletedMission::RegisterListeners() {
    Keep(*this, _disposables, PlayerContractData::OnNewFlightPerformance().Subscribe([this](const std::shared_ptr<FlightPerformanceRow>& record) {
        if (!record) return;
        // The flight record carries only a contract id, so the airline is reached through the
        // saved contract and its info. A flight whose contract or info can't be found is ignored.
        const PlayerContractRow* contract = PlayerContractData::GetContractSaveById(record->ContractId());
        const ContractInfo* info = contract ? contract->Info() : nullptr;
        if (info && SameAirline(info->GetAirline(), _airlineId)) IncrementProgress(1);
    }));
}

// The function given with a kind reads the present state afresh and changes nothing, while the
// mission's listeners handle what happens later. The two have to measure the same quantity in the
// same unit, or progress would mix different scales.
void InstallAirlineMissionKinds() {
    Register<SignContractsMissionData, SignContractsMission>([](const SignContractsMissionData& d) {
        int32_t count = 0;
        for (const auto& [id, record] : PlayerContractData::SignedContracts())
            if (record && HasHaul(record->Info(), d.ContractType())) ++count;
        return static_cast<float>(count);
    });
    Register<SignPartnershipMissionData, SignPartnershipMission>([](const SignPartnershipMissionData& d) {
        int32_t count = 0;
        // Being unlocked isn't enough here: the airline must also have objectives, and match the
        // named airline when there is one.
        for (const auto& airline : PlayerAirlinesData::Airlines())
            if (airline && airline->IsUnlocked() && !airline->Objectives().empty() && (!d.GetAirline() || airline->AirlineId() == d.GetAirline()->Id()))
                ++count;
        return static_cast<float>(count);
    });
    // This kind and the next have no such function: their progress rests on the events received.
    Register<PlaceContractMissionData, PlaceContractMission>();
    Register<CompleteContractsMissionData, CompleteContractsMission>();
    Register<RelationshipWithAirlineMissionData, RelationshipWithAirlineMission>([](const RelationshipWithAirlineMissionData& d) {
        if (d.GetAirline()) return static_cast<float>(PlayerAirlinesData::GetAirlineRelationship(d.GetAirline()));
        // The any flag lets the first airline set the value even when it is negative: -10 and -5
        // give -5, where starting from 0 would give 0. Without any airline the result is 0.
        bool any = false;
        int32_t best = 0;
        for (const auto& airline : PlayerAirlinesData::Airlines()) {
            if (!airline) continue;
            best = any ? std::max(best, airline->Relationship()) : airline->Relationship();
            any = true;
        }
        return static_cast<float>(best);
    });
    // Uses the same Count as the listener, so both apply the threshold alike.
    Register<AirlineRelationshipCountMissionData, AirlineRelationshipCountMission>(
        [](const AirlineRelationshipCountMissionData& d) { return AirlineRelationshipCountMission::Count(d.RelationshipThreshold()); }, true);
    Register<AirlineUnlockedCountMissionData, AirlineUnlockedCountMission>([](const AirlineUnlockedCountMissionData&) {
        int32_t count = 0;
        // Default airlines are left out of the count. An unlocked row without its airline can't be
        // tested for that and is counted.
        for (const auto& airline : PlayerAirlinesData::Airlines())
            if (airline && airline->IsUnlocked() && !(airline->Airline() && AirlineExtensions::IsDefaultAirline(*airline->Airline()))) ++count;
        return static_cast<float>(count);
    });
    Register<AirlinePassRankReachedCountMissionData, AirlinePassRankReachedCountMission>(
        [](const AirlinePassRankReachedCountMissionData& d) {
            int32_t count = 0;
            // Counts airlines through the same HasReached test as the listener, including the
            // choice between a fixed rank and each airline's highest.
            for (const auto& airline : PlayerAirlinesData::Airlines())
                if (airline && AirlinePassRankReachedCountMission::HasReached(*airline, d.Rank(), d.UseMaxRank())) ++count;
            return static_cast<float>(count);
        },
        true);
    Register<FlightLicenseMissionData, FlightLicenseMission>([](const FlightLicenseMissionData& d) {
        GameEngineBuildableManager* registry = Registry();
        // Without a registry there are no desks to look at, so the count is 0.
        if (!registry) return 0.0f;
        int32_t count = 0;
        const auto& desks = registry->BoardingDesks();
        for (int i = 0; i < desks.Count(); ++i)
            if (LicensedDesk(desks.Get(i), d.HaulType())) ++count;
        return static_cast<float>(count);
    });
    Register<GetWearLevelOnContractMissionData, GetWearLevelOnContractMission>([](const GetWearLevelOnContractMissionData&) {
        // Over the contracts that ended: one signed and not yet flown has no wear and would read
        // as ended in perfect condition.
        bool any = false;
        float lowest = std::numeric_limits<float>::max();
        for (const auto& [id, record] : PlayerContractData::SignedContracts()) {
            if (!record || (record->State() != ContractState::Succeeded && record->State() != ContractState::Breakdown)) continue;
            // The lowest wear gives the best condition, in line with the listener keeping the
            // highest: wears of 0.4 and 0.1 give 90.
            lowest = std::min(lowest, AverageWear(*record));
            any = true;
        }
        // Without an ended contract, lowest still holds the largest float, so any guards the
        // formula and the result is 0.
        return any ? (1.0f - lowest) * 100.0f : 0.0f;
    });
    Register<AirlineFlightsCompletedMissionData, AirlineFlightsCompletedMission>();
}

}  // namespace airport
