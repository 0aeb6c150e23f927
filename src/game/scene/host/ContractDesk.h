#pragma once
// The player's contract business, one path for the screens and for the business stand-in: the
// sign button's checks and signing, the planning window's drop of a signed contract onto a ramp's
// day, the move and the deletion of a planned contract, and the purchase of a planning slot. The
// contract popup, the planning window and BusinessStandIn call these; none of them signs or plans
// by another road.
//
// A Regular contract is planned whole: RegularContractDurationInDays flights, flight i landing at
// the first landing + i days; a drop whose flights would overlap another contract's flight on any
// of those days is refused whole (nothing planned), naming the first such day. A Charter contract's
// flights are planned one a drop. A contract holds a planning slot while it is signed, neither
// completed nor cancelled, and still has flights to plan.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace airport {

class ContractInfo;
class EngineRamp;
class PAXFlight;

enum class SignRefusal {
    None,
    AlreadySigned,
    ServicesMissing,
    PrerequisitesMissing,
    NoPlanningSlot,
    NoRampOfHaulType,     // medium or long haul: no ramp of that haul type
    NoBoardingDesk,       // medium or long haul: no ramp of that haul type with a boarding desk
    NoMediumHaulRunway,   // medium or long haul: the first runway lacks its medium-haul upgrade
    SignLimitReached,     // as many contracts in progress as the sign limit allows
};

enum class PlanRefusal {
    None,
    NotSigned,        // not signed, or completed or cancelled
    NothingToPlan,    // every flight of the contract is planned
    WrongHaulType,    // the ramp takes another aircraft size
    TooSoon,          // the landing leaves no time for the passengers' arrival (or is past)
    Occupied,         // a flight of another contract takes that span (OccupiedDay says which)
    NotMovable,       // the flight has landed, or lands within the manipulation delay
    WriteFailed,      // the save refused the flights
};

class ContractDesk {
public:
    // Localization keys of the feedback texts ("#SERVICES", "#HAUL", "#DAY", "#LIMIT" replaced).
    static constexpr const char* kServicesMissingKey = "Menus/Contracts/Sign/ServicesMissing";
    static constexpr const char* kPrerequisitesMissingKey = "Menus/Contracts/Sign/PrerequisitesMissing";
    static constexpr const char* kNoPlanningSlotKey = "Menus/Contracts/Sign/NoPlanningSlot";
    static constexpr const char* kNoRampKey = "Menus/Contracts/Sign/NoRamp";
    static constexpr const char* kNoBoardingDeskKey = "Menus/Contracts/Sign/NoBoardingDesk";
    static constexpr const char* kNoMediumHaulRunwayKey = "Menus/Contracts/Sign/NoMediumHaulRunway";
    static constexpr const char* kSignLimitKey = "Menus/Contracts/Sign/SignLimit";
    static constexpr const char* kAlreadySignedKey = "Menus/Contracts/Sign/AlreadySigned";
    static constexpr const char* kWrongHaulTypeKey = "Menus/Planning/Feedback/WrongHaulType";
    static constexpr const char* kTooSoonKey = "Menus/Planning/Feedback/TooSoon";
    static constexpr const char* kOccupiedKey = "Menus/Planning/Feedback/Occupied";
    static constexpr const char* kNothingToPlanKey = "Menus/Planning/Feedback/NothingToPlan";
    static constexpr const char* kNotMovableKey = "Menus/Planning/Feedback/NotMovable";
    static constexpr const char* kNotSignedKey = "Menus/Planning/Feedback/NotSigned";
    static constexpr const char* kWriteFailedKey = "Menus/Planning/Feedback/WriteFailed";

    // ---- Signing ----
    // The first check the contract fails, in the sign button's order: already signed, services,
    // prerequisites, a free planning slot, the sign limit, then for medium or long haul a ramp of
    // that haul type, one with a boarding desk, and the first runway's medium-haul upgrade.
    static SignRefusal CheckSign(const ContractInfo& contract);
    // The player's text naming what is missing (empty for None).
    static std::string SignFeedback(SignRefusal refusal, const ContractInfo& contract);
    // The checks, then ContractSigning::Sign (record, bonus, airline count, bus message, analytics)
    // and one more new contract for the planning panel's badge (saved). None on success.
    static SignRefusal Sign(ContractInfo& contract);

    // ---- Planning slots ----
    // Signed contracts, neither completed nor cancelled, with flights still to plan.
    static int32_t ContractsHoldingASlot();
    // Those are fewer than the unlocked planning slots.
    static bool AContractSlotIsAvailable();
    // The price of the next slot in the planning-slot settings' currency; none when every slot is
    // unlocked or there are no settings.
    static std::optional<int64_t> NextSlotPrice();
    // Pays the next slot's price (ContractSlotUnlock) and unlocks one more slot (saved). False, with
    // nothing paid, when none is left or the player cannot afford it.
    static bool UnlockPlanningSlot();

    // ---- Planning ----
    // The contract's flights planned so far (this run's plannings and the save's rows, whichever
    // counts more, so that flights restored only in the save still count).
    static int32_t PlannedFlightCount(const ContractInfo& contract);
    static int32_t FlightsLeftToPlan(const ContractInfo& contract);
    // The signed contracts holding a slot, in signing order of their ids as the records keep them.
    static std::vector<ContractInfo*> ContractsToPlan();
    // The earliest landing a drop may take: after the passengers' arrival lead, on a whole minute.
    static int64_t EarliestLanding(const ContractInfo& contract);
    // The landings a drop at firstLanding makes: a Regular contract's days, a Charter's one flight.
    static std::vector<int64_t> DropLandings(const ContractInfo& contract, int64_t firstLanding);
    // The first day (0 = the dropped day) whose flight would overlap another contract's flight on
    // the ramp; none when every day is free.
    static std::optional<int32_t> FirstOccupiedDay(const ContractInfo& contract, const EngineRamp& ramp, int64_t firstLanding);

    struct PlanAnswer {
        PlanRefusal refusal = PlanRefusal::None;
        int32_t planned = 0;
        int32_t occupiedDay = -1;
        bool Ok() const { return refusal == PlanRefusal::None; }
    };
    // The drop of a signed contract onto the ramp with its first landing: checked whole, then
    // planned whole through ContractSigning::PlanOnRamp.
    static PlanAnswer PlanDrop(ContractInfo& contract, EngineRamp& ramp, int64_t firstLanding);
    // Moves the planned flight (a Regular contract: every flight of it, flight i to the new landing
    // + i days) through RampPlanning::UpdatePlanningFlight, on the same ramp. Refused whole when a
    // flight of it has landed or lands within the manipulation delay, or a new span meets another
    // contract's flight.
    static PlanAnswer MoveFlight(EngineRamp& ramp, const std::string& flightId, int64_t newLanding, int64_t manipulationDelaySeconds);
    static std::string PlanFeedback(const PlanAnswer& answer, const ContractInfo* contract);

    // ---- Deleting ----
    // Total flights × payment per take-off + the airline's current penalty factor × the signing
    // payment, to the nearest whole number, halves to even (never below 0).
    static int64_t DeletePenalty(const ContractInfo& contract);
    struct DeleteAnswer {
        bool deleted = false;
        int32_t cancelledFlights = 0;
        int64_t penalty = 0;
    };
    // The player deletes a signed contract: every planned flight of it not yet landed is removed
    // from its ramp, the penalty is paid as ContractBreak, then the record is filed as cancelled.
    // A contract not signed, or already completed or cancelled (a second tap), changes nothing.
    static DeleteAnswer DeleteContract(ContractInfo& contract);

    // ---- Queries the screens and the stand-in share ----
    // Every planned flight of the contract on every ramp.
    static std::vector<PAXFlight*> PlannedFlights(const ContractInfo& contract);
    // The ramps that take the contract's aircraft size, in the simulation's order.
    static std::vector<EngineRamp*> RampsFor(const ContractInfo& contract);
    // The first landing from `from` on (the earliest landing, then whole steps), before
    // `from + horizon`, at which a drop on the ramp would be accepted; none without one.
    static std::optional<int64_t> FirstFreeLanding(const ContractInfo& contract, const EngineRamp& ramp, int64_t from, int64_t stepSeconds,
                                                   int64_t horizonSeconds);
};

}  // namespace airport
