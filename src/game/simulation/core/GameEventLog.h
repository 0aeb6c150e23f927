#pragma once
// What happened in the live game, counted for the status line and, when a file is given, written
// as one text line per event with its game time: landings, take-offs, money booked, passengers
// boarded and arrived. The lines carry no real time, so two runs from the same seed write the
// same file.
//
// StartListening subscribes to the bus ("Flight Landed", "Flight Took Off", "PAX Boarded") and
// to the ledger (every earning and payment recorded live) and to the level manager (experience
// gained, levels reached); arrivals are told by the passenger
// views when an arriving passenger leaves through the exit. Counts and the file are reset with
// the runtime.
#include <array>
#include <cstdint>
#include <string>

#include "game/services/airlines/FlightCompletionStatus.h"
#include "game/services/progression/LevelingOperation.h"

namespace airport {

class ContractInfo;
class EnginePassenger;
class FinancialOperationRow;
class IFlight;

class GameEventLog {
public:
    struct Totals {
        int64_t flightsLanded = 0;
        int64_t flightsTookOff = 0;
        int64_t passengersBoarded = 0;
        int64_t passengersArrived = 0;
        // Dollars, from the save's ledger: the rows this run wrote (after MarkLedgerStart), the
        // earnings summed and the payments summed as a positive amount. 0 without an open save.
        int64_t moneyEarned = 0;
        int64_t moneyPaid = 0;
        // The flights scored, by verdict (FlightCompletionStatus's number).
        std::array<int64_t, 8> flightsScored{};
        // Missions completed (announced, or complete at their start) and collected.
        int64_t missionsCompleted = 0;
        int64_t missionsCollected = 0;
    };
    static const Totals& GetTotals();
    // The ledger rows the open save holds now are not this run's (called once the save is open).
    static void MarkLedgerStart();

    // Writes the events to a new regular file at path (an existing one is replaced). Gives the
    // reason when it cannot: a folder, a FIFO or device, or a file that cannot be created. A FIFO
    // is refused without waiting for a reader.
    static std::string OpenFile(const std::string& path);
    // Flushes and closes the file; false when a write failed on the way.
    static bool CloseFile();

    static void StartListening();
    static void StopListening();

    static void FlightLanded(const IFlight& flight, int64_t time);
    static void FlightTookOff(const IFlight& flight, int64_t time);
    static void PassengerBoarded(const EnginePassenger& passenger, int64_t time);
    static void PassengerArrived(const EnginePassenger& passenger, int64_t time);
    static void MoneyBooked(const FinancialOperationRow& operation);
    // The contracts' events: each offer drawn, a signing and each flight planned.
    static void ContractOffered(const ContractInfo& contract, int64_t time);
    static void ContractSigned(const ContractInfo& contract, int64_t time);
    static void FlightPlanned(const IFlight& flight, int64_t time);
    // A flight's verdict ("scored flight of ... : Perfect"), with the penalty paid when its
    // contract broke.
    static void FlightScored(const IFlight& flight, FlightCompletionStatus status, int64_t penalty, int64_t time);

    // "gained 50 experience AirlineFirstContract, total 50" and "reached level 2".
    static void ExperienceGained(int64_t granted, LevelingOperation operation, int64_t total, int64_t time);
    static void LevelReached(int32_t level, int64_t time);
    // "started mission ID (TYPE)", "completed mission ID", "collected mission ID", "renewed daily
    // missions", "collected daily reward", at the current game time.
    static void MissionEvent(const std::string& text);
    // What a loss of focus handed to the device's notifications and saved for the next start.
    static void NotificationsHandedOver(int handedOver, int saved);
    static void MissionCompleted(const std::string& missionId);

    // ", flights landed 2, took off 1, scored 1 (Perfect 1), passengers boarded 70, arrived 72,
    // money earned 900, paid 300, level 2, experience 50, missions completed 1, collected 1": the verdicts in their order, those of
    // no flight left out.
    static std::string TotalsText();
};

}  // namespace airport
