/*
 * Checks, carries out and words the player's decisions on airline contracts: signing, buying
 * planning slots, planning or moving flights on a ramp, and deleting. Each action runs its checks
 * first and returns a refusal or an empty answer before it changes anything; the feedback methods
 * then turn a refusal into translated text. State lives elsewhere: contract records and slot
 * counts in PlayerContractData, flights in the ramps' RampPlanning lists, saved flights in
 * FlightTable. A contract has to be signed before PlanDrop takes it, and it holds a planning slot
 * until FlightsLeftToPlan reaches zero, which is what frees room for the next signature.
 */
#include "game/scene/host/ContractDesk.h"

#include <algorithm>
#include <memory>

#include "engine/Debug.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/data/config/ContractSettings.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/Service.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/HaulType.h"
#include "game/data/core/HaulTypeExtensions.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/Player.h"
#include "game/services/airlines/PlayerServiceData.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/FinancialOperationUtils.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/core/ContractSigning.h"
#include "game/simulation/core/FlightTable.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/scoring/FlightPenaltyComputer.h"
#include "game/simulation/scoring/PerformanceUtils.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

// Seconds between two landings of a Regular contract. DropLandings and MoveFlight both space
// flights by it, so a moved contract keeps the rhythm it was planned with.
constexpr int64_t kDay = 86400;

// Null when the contract has no aircraft model or the model has no type; callers have to handle
// that case.
const PAXAircraftType* TypeOf(const ContractInfo& contract) {
    const AircraftModel* model = contract.GetAircraftModel();
    return model ? model->AircraftType() : nullptr;
}

// Seconds one aircraft of the contract occupies a ramp, from landing start to take-off end. An
// unknown type or a negative duration gives 0, so a span built from it never ends before it
// starts.
int64_t StayOf(const ContractInfo& contract) {
    const PAXAircraftType* type = TypeOf(contract);
    return std::max<int64_t>(type ? type->TotalStayDuration() : 0, 0);
}

// Replaces every occurrence of the placeholder, which must not be empty: an empty one would match
// at every position and the loop would not end.
std::string Replace(std::string text, const std::string& placeholder, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself contains the placeholder
    // is not expanded again.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

// The haul's player-facing name ("medium-haul" and the like).
std::string HaulName(HaulType haul) { return HaulTypeExtensions::HaulTypeToString(haul); }

// The names of the necessary services the player lacks, joined by ", " in the contract's own
// order. A service that is unknown or has no name key is shown by its id, so the message still
// names something.
std::string MissingServices(const ContractInfo& contract) {
    std::string names;
    for (const std::string& id : contract.NecessaryServicesIds()) {
        if (PlayerServiceData::IsServiceAvailable(id)) continue;
        const Service* service = Service::GetServiceById(id);
        const std::string name = service && !service->NameKey().empty() ? platform::Localization::Translate(service->NameKey()) : id;
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

// A flight on the ramp other than those excluded whose landing-to-take-off span strictly overlaps.
bool Overlaps(const EngineRamp& ramp, int64_t start, int64_t end, const std::vector<const PAXFlight*>& excluded) {
    for (const PAXFlight* flight : ramp.RampPlanning.Flights()) {
        if (!flight || std::find(excluded.begin(), excluded.end(), flight) != excluded.end()) continue;
        // Both comparisons are strict, so back-to-back stays fit: with a flight from 1000 to 4600,
        // a new one from 4600 to 8200 passes, while one starting at 4599 overlaps.
        if (start < flight->TheoreticalTakeOffEndTime() && end > flight->TheoreticalLandingStartTime()) return true;
    }
    return false;
}

// Matches by the flight's address, so it has to be given the very object the simulation's aircraft
// point to, not a copy.
bool HasLiveAircraft(const PAXFlight& flight) {
    for (const IEngineAircraft* aircraft : SimulationEngine::EngineAircraftList())
        if (aircraft && aircraft->GetFlight() == &flight) return true;
    return false;
}

// Landed, or on its way in: neither movable nor cancellable by the player any more.
bool HasStarted(const PAXFlight& flight) { return flight.IsFlown() || flight.RealLandingStartTime() != 0 || HasLiveAircraft(flight); }

// Accepts null, so the result of a record lookup can be passed straight in; a contract without a
// record counts as not active.
bool IsActiveRecord(const PlayerContractRow* row) { return row && !row->Completed() && !row->Cancelled(); }

}  // namespace

// ---- Signing ----

SignRefusal ContractDesk::CheckSign(const ContractInfo& contract) {
    // The first failing check decides the answer, so a player who lacks several things learns of
    // them one at a time, in this order. Here a record is enough to refuse: whether it is
    // completed or cancelled is not asked.
    if (PlayerContractData::GetContractSaveById(contract.Id())) return SignRefusal::AlreadySigned;
    if (!contract.AreServicesAvailable()) return SignRefusal::ServicesMissing;
    if (!contract.ArePrerequisitesFilled()) return SignRefusal::PrerequisitesMissing;
    if (!AContractSlotIsAvailable()) return SignRefusal::NoPlanningSlot;
    // A limit of zero or below means no limit.
    const int32_t limit = PlayerContractData::SignedContractsLimit();
    if (limit > 0 && PlayerContractData::SignedActiveContractsAmount() >= limit) return SignRefusal::SignLimitReached;
    const PAXAircraftType* type = TypeOf(contract);
    const HaulType haul = type ? type->GetHaulType() : HaulType::ShortHaul;
    // Without an aircraft type no ramp can be matched, so this is reported as a missing ramp. The
    // short-haul value chosen just above is never used in that case.
    if (!type) return SignRefusal::NoRampOfHaulType;
    // Medium and long haul need a ramp of their own haul, a boarding desk and the runway upgrade.
    // Other hauls skip all three, so a short-haul contract can be signed even when no ramp takes
    // it yet.
    if (haul == HaulType::MediumHaul || haul == HaulType::LongHaul) {
        bool ramp = false, desk = false;
        for (const EngineRamp* candidate : SimulationEngine::EngineRamps()) {
            if (!candidate || candidate->HaulType() != haul) continue;
            ramp = true;
            // One ramp of the haul with a desk is enough; the ramp found first need not be the one
            // that has it.
            desk = desk || !candidate->BoardingDesks.empty();
        }
        if (!ramp) return SignRefusal::NoRampOfHaulType;
        if (!desk) return SignRefusal::NoBoardingDesk;
        // Only the first runway in the list is asked, and long haul relies on the same medium-haul
        // upgrade.
        const std::vector<EngineRunway*> runways = SimulationEngine::EngineRunways();
        if (runways.empty() || !runways.front() || !runways.front()->HasMediumHaulUpgrade()) return SignRefusal::NoMediumHaulRunway;
    }
    return SignRefusal::None;
}

// The lists of missing services and prerequisites and the limit are read when the text is made,
// not when the check ran. Ask for the text right after the refusal, or it may name something that
// has changed since.
std::string ContractDesk::SignFeedback(SignRefusal refusal, const ContractInfo& contract) {
    using platform::Localization;
    const PAXAircraftType* type = TypeOf(contract);
    const std::string haul = HaulName(type ? type->GetHaulType() : HaulType::ShortHaul);
    switch (refusal) {
        case SignRefusal::None: return {};
        case SignRefusal::AlreadySigned: return Localization::Translate(kAlreadySignedKey);
        case SignRefusal::ServicesMissing: return Replace(Localization::Translate(kServicesMissingKey), "#SERVICES", MissingServices(contract));
        case SignRefusal::PrerequisitesMissing: {
            std::string missing;
            for (const auto& prerequisite : contract.ContractPrerequisites())
                if (prerequisite && !prerequisite->IsPrerequisiteFilled()) missing += (missing.empty() ? "" : ", ") + prerequisite->GetDescription();
            return Replace(Localization::Translate(kPrerequisitesMissingKey), "#PREREQUISITES", missing);
        }
        case SignRefusal::NoPlanningSlot: return Localization::Translate(kNoPlanningSlotKey);
        case SignRefusal::NoRampOfHaulType: return Replace(Localization::Translate(kNoRampKey), "#HAUL", haul);
        case SignRefusal::NoBoardingDesk: return Replace(Localization::Translate(kNoBoardingDeskKey), "#HAUL", haul);
        case SignRefusal::NoMediumHaulRunway: return Localization::Translate(kNoMediumHaulRunwayKey);
        case SignRefusal::SignLimitReached:
            return Replace(Localization::Translate(kSignLimitKey), "#LIMIT", std::to_string(PlayerContractData::SignedContractsLimit()));
    }
    // Reached only for a value outside the cases above; it gives an empty text, like None.
    return {};
}

// Runs the checks again itself, so a caller that checked earlier cannot sign on a stale answer.
SignRefusal ContractDesk::Sign(ContractInfo& contract) {
    const SignRefusal refusal = CheckSign(contract);
    if (refusal != SignRefusal::None) return refusal;
    // Any failure of the signing itself is reported as AlreadySigned, the one refusal used for it.
    if (!ContractSigning::Sign(contract)) return SignRefusal::AlreadySigned;
    // The planning panel's badge counts it until the panel opens.
    PlayerContractData::SetNewContractsAmount(PlayerContractData::NewContractsAmount() + 1);
    // Comes after the counter is raised, because the save is given the counter's new value. With
    // no save open the count changes in memory only.
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdateNewContractsAmount(PlayerContractData::NewContractsAmount());
    return SignRefusal::None;
}

// ---- Planning slots ----

int32_t ContractDesk::ContractsHoldingASlot() { return static_cast<int32_t>(ContractsToPlan().size()); }

// A slot is held by a signed contract that still has flights to plan, not by a signed contract as
// such. With 2 slots, one such contract leaves room for another and two do not; planning the last
// flight of either frees its slot.
bool ContractDesk::AContractSlotIsAvailable() { return ContractsHoldingASlot() < PlayerContractData::UnlockedPlanningSlotsAmount(); }

// No price means no slot can be bought: the configuration or its currency is missing, or every
// additional slot in the price list has been bought.
std::optional<int64_t> ContractDesk::NextSlotPrice() {
    const PlanningSlotsConfig* config = Player::PlanningSlots();
    if (!config || !config->Currency()) return std::nullopt;
    // The slots bought so far are the index of the next price. Starting with 2 and now having 3
    // gives 1, the second price; with two prices listed, having 4 gives 2, past the end, so
    // nothing more is for sale. A count below the starting one gives no price either.
    const int64_t bought = static_cast<int64_t>(PlayerContractData::UnlockedPlanningSlotsAmount()) - config->StartingPlanningSlotsCount();
    const auto& costs = config->AdditionalPlanningSlotsCosts();
    if (bought < 0 || bought >= static_cast<int64_t>(costs.size())) return std::nullopt;
    return costs[static_cast<size_t>(bought)];
}

bool ContractDesk::UnlockPlanningSlot() {
    const std::optional<int64_t> price = NextSlotPrice();
    if (!price) return false;
    // The configuration can be read without a check here, because NextSlotPrice gives a price only
    // when both it and its currency exist.
    FinancialOperation operation(FinancialOperationId::ContractSlotUnlock, Player::PlanningSlots()->Currency(), *price,
                                 FinancialOperationCategory::Default, true);
    // Payment comes first: a failed one leaves the slot count as it was.
    if (!FinancialOperationUtils::TryExecute(operation)) return false;
    PlayerContractData::SetUnlockedPlanningSlots(PlayerContractData::UnlockedPlanningSlotsAmount() + 1);
    engine::Debug::Log("[Planning] A planning slot was unlocked: " + std::to_string(PlayerContractData::UnlockedPlanningSlotsAmount()));
    return true;
}

// ---- Planning ----

std::vector<PAXFlight*> ContractDesk::PlannedFlights(const ContractInfo& contract) {
    // Flights come ramp by ramp in each planning list's order, not by landing time. Flown and
    // cancelled ones count too as long as they are in a list.
    std::vector<PAXFlight*> flights;
    for (EngineRamp* ramp : SimulationEngine::EngineRamps())
        if (ramp)
            for (PAXFlight* flight : ramp->RampPlanning.Flights())
                if (flight && flight->GetContractId() == contract.Id()) flights.push_back(flight);
    return flights;
}

int32_t ContractDesk::PlannedFlightCount(const ContractInfo& contract) {
    const auto inMemory = static_cast<int64_t>(PlannedFlights(contract).size());
    const auto saved = static_cast<int64_t>(FlightTable::ContractFlights(contract.Id()).size());
    // The same flight can be both in memory and saved, so the larger count is taken rather than
    // the sum: 3 in memory and 5 saved gives 5. Counting only one side could make a contract look
    // less planned than it is and let flights be planned twice.
    return static_cast<int32_t>(std::max(inMemory, saved));
}

int32_t ContractDesk::FlightsLeftToPlan(const ContractInfo& contract) {
    const int32_t planned = PlannedFlightCount(contract);
    // A Regular contract is planned whole: once any flight of it is, none is left (even if the
    // save's clean-up has since let go of its oldest rows).
    if (contract.ContractType() == ContractType::Regular) return planned > 0 ? 0 : contract.GetTotalFlightCount();
    // A Charter of 10 flights with 4 planned has 6 left; the floor keeps the answer from going
    // negative.
    return std::max(contract.GetTotalFlightCount() - planned, 0);
}

std::vector<ContractInfo*> ContractDesk::ContractsToPlan() {
    std::vector<ContractInfo*> contracts;
    // A record without contract information is passed over, so it neither appears for planning nor
    // holds a slot.
    for (const auto& [id, row] : PlayerContractData::SignedContracts())
        if (IsActiveRecord(row.get()) && row->Info() && FlightsLeftToPlan(*row->Info()) > 0) contracts.push_back(row->Info());
    return contracts;
}

// PlanDrop, MoveFlight and FirstFreeLanding share this bound, so a landing the search offers is
// not then refused as too soon unless the bound has moved on in between.
int64_t ContractDesk::EarliestLanding(const ContractInfo& contract) { return ContractSigning::FirstLandingFromNow(contract); }

std::vector<int64_t> ContractDesk::DropLandings(const ContractInfo& contract, int64_t firstLanding) {
    std::vector<int64_t> landings;
    if (contract.ContractType() == ContractType::Regular) {
        // A 3-day contract first landing at t gives t, t + 86400 and t + 172800. A duration of
        // zero or less still gives one landing, so the list is never empty.
        for (int32_t day = 0; day < std::max(contract.RegularContractDurationInDays(), 1); ++day) landings.push_back(firstLanding + day * kDay);
    } else {
        landings.push_back(firstLanding);
    }
    return landings;
}

// Gives the zero-based index of the first landing of the drop that does not fit the ramp, or
// nothing when the whole drop fits. A Charter has one landing, so its answer can only be 0.
std::optional<int32_t> ContractDesk::FirstOccupiedDay(const ContractInfo& contract, const EngineRamp& ramp, int64_t firstLanding) {
    const int64_t stay = StayOf(contract);
    const std::vector<int64_t> landings = DropLandings(contract, firstLanding);
    for (size_t day = 0; day < landings.size(); ++day) {
        const int64_t start = landings[day], end = start + stay;
        // The model's question, and the contract's own flights too: two of its aircraft on one
        // ramp at once would not fit either.
        if (ramp.RampPlanning.PlanningSlotIsOccupied(start, end, contract) || Overlaps(ramp, start, end, {}))
            return static_cast<int32_t>(day);
    }
    return std::nullopt;
}

// Plans one flight of a Charter or all days of a Regular contract. Nothing is written until every
// check has passed, so a Regular contract with one occupied day is refused whole.
ContractDesk::PlanAnswer ContractDesk::PlanDrop(ContractInfo& contract, EngineRamp& ramp, int64_t firstLanding) {
    PlanAnswer answer;
    if (!IsActiveRecord(PlayerContractData::GetContractSaveById(contract.Id()))) {
        answer.refusal = PlanRefusal::NotSigned;
        return answer;
    }
    if (FlightsLeftToPlan(contract) <= 0) {
        answer.refusal = PlanRefusal::NothingToPlan;
        return answer;
    }
    // The type is checked before FirstOccupiedDay is asked: without one the stay would be 0
    // seconds and the occupancy test would mean little.
    const PAXAircraftType* type = TypeOf(contract);
    if (!type || ramp.HaulType() != type->GetHaulType()) {
        answer.refusal = PlanRefusal::WrongHaulType;
        return answer;
    }
    if (firstLanding < EarliestLanding(contract)) {
        answer.refusal = PlanRefusal::TooSoon;
        return answer;
    }
    if (const std::optional<int32_t> day = FirstOccupiedDay(contract, ramp, firstLanding)) {
        answer.refusal = PlanRefusal::Occupied;
        answer.occupiedDay = *day;
        return answer;
    }
    answer.planned = ContractSigning::PlanOnRamp(contract, ramp, DropLandings(contract, firstLanding));
    // Only a count of zero is a refusal. A caller that needs to know how many flights were planned
    // has to read the count, as BusinessPlay does.
    if (answer.planned == 0) answer.refusal = PlanRefusal::WriteFailed;
    return answer;
}

ContractDesk::PlanAnswer ContractDesk::MoveFlight(EngineRamp& ramp, const std::string& flightId, int64_t newLanding,
                                                  int64_t manipulationDelaySeconds) {
    PlanAnswer answer;
    const auto& planned = ramp.RampPlanning.Flights();
    // The flight is looked for on this ramp only, so a move changes its time and never its ramp.
    // An unknown flight id, or a flight without contract information, is answered as NotSigned.
    const auto found = std::find_if(planned.begin(), planned.end(), [&flightId](const PAXFlight* f) { return f && f->FlightId() == flightId; });
    ContractInfo* contract = found != planned.end() ? (*found)->GetContractInfo() : nullptr;
    if (!contract || !IsActiveRecord(PlayerContractData::GetContractSaveById(contract->Id()))) {
        answer.refusal = PlanRefusal::NotSigned;
        return answer;
    }
    const PAXFlight* moved = *found;
    // A Regular contract moves whole, its flights in landing order; a Charter's flight alone.
    std::vector<PAXFlight*> group;
    if (contract->ContractType() == ContractType::Regular) {
        for (PAXFlight* flight : planned)
            if (flight && flight->GetContractId() == contract->Id()) group.push_back(flight);
        // The planning list is not kept in landing order, since a move puts a flight at its end.
        // The sort makes the front of the group the earliest landing and each index its day, which
        // the offset and the new times below rely on.
        std::stable_sort(group.begin(), group.end(),
                         [](const PAXFlight* a, const PAXFlight* b) { return a->TheoreticalLandingStartTime() < b->TheoreticalLandingStartTime(); });
    } else {
        group.push_back(*found);
    }
    const int64_t now = GameEngine::GetTime();
    // One flight that cannot move stops the whole group, before anything changes. With a delay of
    // 3600, a flight landing in 3000 seconds is too close, and so is one whose landing time has
    // passed.
    for (const PAXFlight* flight : group)
        if (HasStarted(*flight) || flight->IsCancelled() || flight->TheoreticalLandingStartTime() - now < manipulationDelaySeconds) {
            answer.refusal = PlanRefusal::NotMovable;
            return answer;
        }
    // The player may drag any day of a Regular contract, so the target is shifted back to the
    // first day. Dragging the third flight, 172800 seconds after the first, to time t puts the
    // first at t - 172800. For a Charter the difference is 0.
    const int64_t newFirst = newLanding - (moved->TheoreticalLandingStartTime() - group.front()->TheoreticalLandingStartTime());
    if (newFirst < EarliestLanding(*contract) || newFirst - now < manipulationDelaySeconds) {
        answer.refusal = PlanRefusal::TooSoon;
        return answer;
    }
    // The group's own flights are left out of the occupancy test, otherwise a move by less than a
    // stay would collide with the places being vacated.
    const std::vector<const PAXFlight*> excluded(group.begin(), group.end());
    const int64_t stay = StayOf(*contract);
    for (size_t i = 0; i < group.size(); ++i) {
        const int64_t start = newFirst + static_cast<int64_t>(i) * kDay;
        // All days are tested before the first flight moves, so a refusal leaves the planning
        // untouched.
        if (Overlaps(ramp, start, start + stay, excluded)) {
            answer.refusal = PlanRefusal::Occupied;
            answer.occupiedDay = static_cast<int32_t>(i);
            return answer;
        }
    }
    // Ids first: each move takes the flight out of the list and puts it back at its end.
    std::vector<std::string> ids;
    for (const PAXFlight* flight : group) ids.push_back(flight->FlightId());
    // Flights are set exactly one day apart from the new first landing, matching the times tested
    // above.
    for (size_t i = 0; i < ids.size(); ++i) ramp.RampPlanning.UpdatePlanningFlight(ids[i], newFirst + static_cast<int64_t>(i) * kDay);
    answer.planned = static_cast<int32_t>(ids.size());
    return answer;
}

// The contract may be null: only the wrong-haul text uses it, and falls back to the short-haul
// name.
std::string ContractDesk::PlanFeedback(const PlanAnswer& answer, const ContractInfo* contract) {
    using platform::Localization;
    switch (answer.refusal) {
        case PlanRefusal::None: return {};
        case PlanRefusal::NotSigned: return Localization::Translate(kNotSignedKey);
        case PlanRefusal::NothingToPlan: return Localization::Translate(kNothingToPlanKey);
        case PlanRefusal::WrongHaulType: {
            const PAXAircraftType* type = contract ? TypeOf(*contract) : nullptr;
            return Replace(Localization::Translate(kWrongHaulTypeKey), "#HAUL", HaulName(type ? type->GetHaulType() : HaulType::ShortHaul));
        }
        case PlanRefusal::TooSoon: return Localization::Translate(kTooSoonKey);
        // Days are counted from 0 in the answer and from 1 for the player, so index 2 reads as day
        // 3.
        case PlanRefusal::Occupied: return Replace(Localization::Translate(kOccupiedKey), "#DAY", std::to_string(answer.occupiedDay + 1));
        case PlanRefusal::NotMovable: return Localization::Translate(kNotMovableKey);
        case PlanRefusal::WriteFailed: return Localization::Translate(kWriteFailedKey);
    }
    return {};
}

// ---- Deleting ----

int64_t ContractDesk::DeletePenalty(const ContractInfo& contract) {
    const PlayerContractRow* row = PlayerContractData::GetContractSaveById(contract.Id());
    // Without a record the factor is 0, so the penalty can be asked for a contract that was never
    // signed.
    const float factor = row ? PerformanceUtils::GetCurrentPenaltyFactor(*row) : 0.0f;
    return FlightPenaltyComputer::BreakPenalty(contract.PaymentPerTakeOff(), contract.GetTotalFlightCount(), factor,
                                               contract.PaymentAtContractSigning());
}

ContractDesk::DeleteAnswer ContractDesk::DeleteContract(ContractInfo& contract) {
    DeleteAnswer answer;
    // Once only: a second tap on a contract already cancelled (or ended) charges nothing again.
    if (!IsActiveRecord(PlayerContractData::GetContractSaveById(contract.Id()))) return answer;
    // Worked out before any flight is removed and before the contract is cancelled, so those
    // changes cannot alter the amount charged.
    answer.penalty = DeletePenalty(contract);
    for (EngineRamp* ramp : SimulationEngine::EngineRamps()) {
        if (!ramp) continue;
        // Gathered first and removed afterwards, because removing a flight while walking the
        // planning list would change the list under the loop. Flights already landed or on their
        // way in are left to finish.
        std::vector<PAXFlight*> toCancel;
        for (PAXFlight* flight : ramp->RampPlanning.Flights())
            if (flight && flight->GetContractId() == contract.Id() && !HasStarted(*flight)) toCancel.push_back(flight);
        for (auto it = toCancel.rbegin(); it != toCancel.rend(); ++it) ramp->RampPlanning.RemoveFlightFromPlanning(**it);
        answer.cancelledFlights += static_cast<int32_t>(toCancel.size());
    }
    FinancialOperation operation(FinancialOperationId::ContractBreak, CurrencyManager::GetInfo(CurrencyType::Dollar), answer.penalty,
                                 FinancialOperationCategory::Default, true);
    // Paid whether or not the player can afford it, as a break-down's penalty is.
    if (answer.penalty > 0) CurrencyManager::Pay(operation, "", false);
    PlayerContractData::AddCancelledContract(contract);
    answer.deleted = true;
    engine::Debug::Log("[Planning] Contract " + contract.Id() + " deleted: " + std::to_string(answer.cancelledFlights) +
                       " flights cancelled, penalty " + std::to_string(answer.penalty));
    return answer;
}

// ---- Shared queries ----

std::vector<EngineRamp*> ContractDesk::RampsFor(const ContractInfo& contract) {
    // Ramps keep the simulation's order, which BusinessPlay relies on to settle ties. Without an
    // aircraft type the list is empty, so such a contract finds no landing anywhere.
    std::vector<EngineRamp*> ramps;
    const PAXAircraftType* type = TypeOf(contract);
    if (!type) return ramps;
    for (EngineRamp* ramp : SimulationEngine::EngineRamps())
        if (ramp && ramp->HaulType() == type->GetHaulType()) ramps.push_back(ramp);
    return ramps;
}

std::optional<int64_t> ContractDesk::FirstFreeLanding(const ContractInfo& contract, const EngineRamp& ramp, int64_t from, int64_t stepSeconds,
                                                      int64_t horizonSeconds) {
    // A step of zero would divide by zero below, and a negative one would not move the search
    // forward.
    if (stepSeconds <= 0) return std::nullopt;
    // The earliest landing first, then the steps after it.
    const int64_t earliest = std::max(from, EarliestLanding(contract));
    // After the first try the search snaps to multiples of the step: with a step of 900 and an
    // earliest landing at 1000, it tries 1000, 1800, then 2700. The horizon counts from `from` and
    // its end is excluded, so when the earliest landing lies beyond it nothing is tried. A landing
    // found has room for the whole drop, every day of a Regular contract included.
    for (int64_t landing = earliest; landing < from + horizonSeconds; landing = (landing / stepSeconds + 1) * stepSeconds)
        if (!FirstOccupiedDay(contract, ramp, landing)) return landing;
    return std::nullopt;
}

}  // namespace airport
