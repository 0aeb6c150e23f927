/*
 * Flattens a contract offer into column values and resolves them again on demand. The constructor
 * replaces the airline and aircraft model with their id and name and the enums with their member
 * names; the getters search the game data or parse the text at each call, so nothing resolved is
 * cached. Prerequisite and service rows are built by separate static methods, and the constructor
 * leaves those two lists empty.
 */
#include "game/save/rows/ContractInfoRow.h"

#include "game/services/airlines/ContractInfo.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/data/core/GameData.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/save/rows/RowValues.h"

namespace airport {

// An offer without an airline or aircraft model saves an empty text in that column instead of
// failing.
ContractInfoRow::ContractInfoRow(const ContractInfo& contract)
    : _contractId(contract.Id()), _gameId(contract.GameId()), _airlineId(contract.GetAirline() ? contract.GetAirline()->Id() : std::string()),
      _contractType(Tinkerholt::Extensions::EnumNames<airport::ContractType>::Name(contract.ContractType())),
      _aircraftModelName(contract.GetAircraftModel() ? contract.GetAircraftModel()->Name() : std::string()),
      _slotTime(Tinkerholt::Extensions::EnumNames<airport::SlotTime>::Name(contract.SlotTime())), _flightCount(contract.FlightCount()),
      _duration(contract.RegularContractDurationInDays()), _paymentPerTakeOff(contract.PaymentPerTakeOff()),
      _paymentPerPax(contract.PaymentPerPax()), _paymentAtContractSigning(contract.PaymentAtContractSigning()),
      _difficulty(contract.Difficulty()), _isNewModel(contract.IsNewModel()), _showToolTip(contract.ShowToolTip().Value()) {
    // Null objectives are skipped, so there can be fewer rows than list entries. Each row carries
    // the contract's id, which ties it back to the offer.
    for (const auto& objective : contract.GetObjectives())
        if (objective) Objectives.emplace_back(objective->Id(), contract.Id(), static_cast<double>(objective->Variable()));
}

std::vector<ContractPrerequisiteRow> ContractInfoRow::PrerequisiteRowsOf(const ContractInfo& contract) {
    std::vector<ContractPrerequisiteRow> rows;
    for (const auto& prerequisite : contract.ContractPrerequisites())
        if (prerequisite) rows.emplace_back(contract.Id(), prerequisite->Id(), prerequisite->Variable());
    return rows;
}

std::vector<ContractServiceRow> ContractInfoRow::ServiceRowsOf(const ContractInfo& contract) {
    std::vector<ContractServiceRow> rows;
    // One row per listed id, repeats included: three ids give three rows with the same contract
    // id.
    for (const std::string& service : contract.NecessaryServicesIds()) rows.emplace_back(contract.Id(), service);
    return rows;
}

// A linear search that returns the first exact match, so case matters here, unlike in the enum
// texts. Callers must handle null, as a saved id may no longer be in the game data.
Airline* ContractInfoRow::GetAirline() const {
    for (Airline* airline : GameData::AllAirlines())
        if (airline && airline->Id() == _airlineId) return airline;
    return nullptr;
}

// Matched by name, not by id, so a model renamed in the game data is no longer found for offers
// saved under its old name.
AircraftModel* ContractInfoRow::GetAircraftModel() const {
    for (AircraftModel* model : GameData::AllAircraftModels())
        if (model && model->Name() == _aircraftModelName) return model;
    return nullptr;
}

airport::ContractType ContractInfoRow::ContractType() const { return RowValues::ParseStored<airport::ContractType>(_contractType); }

airport::SlotTime ContractInfoRow::SlotTime() const { return RowValues::ParseStored<airport::SlotTime>(_slotTime); }

// Reports one problem at most: the slot time is looked at only when the contract type gives no
// reason. The names passed are the real columns, hence "aircraft_model" for the contract type.
std::optional<std::string> ContractInfoRow::UnreadableReason() const {
    if (auto reason = RowValues::CheckStored<airport::ContractType>("aircraft_model", _contractType, false)) return reason;
    return RowValues::CheckStored<airport::SlotTime>("slot_time", _slotTime, false);
}

void ContractInfoRow::DescribeColumns(Ledgerwick::RowMap<ContractInfoRow>& map) {
    using R = ContractInfoRow;
    map.Field("_contractId", &R::_contractId).Rename("contract_id");
    map.Field("_gameId", &R::_gameId).Rename("game_id");
    map.Field("_airlineId", &R::_airlineId).Rename("airline_id");
    // The names of this line and the next must stay crossed. Uncrossed, an existing save would
    // hand the model's name to ContractType() and the type's name to GetAircraftModel().
    map.Field("_contractType", &R::_contractType).Rename("aircraft_model");
    map.Field("_aircraftModelName", &R::_aircraftModelName).Rename("contract_type");
    map.Field("_slotTime", &R::_slotTime).Rename("slot_time");
    map.Field("_flightCount", &R::_flightCount).Rename("flight_count");
    map.Field("_duration", &R::_duration).Rename("duration");
    map.Field("_paymentPerTakeOff", &R::_paymentPerTakeOff).Rename("payment_per_takeoff");
    map.Field("_paymentPerPax", &R::_paymentPerPax).Rename("payment_per_pax");
    map.Field("_paymentAtContractSigning", &R::_paymentAtContractSigning).Rename("payment_signing");
    map.Field("_difficulty", &R::_difficulty).Rename("difficulty");
    map.Field("_isNewModel", &R::_isNewModel).Rename("is_new_model");
    map.Field("_showToolTip", &R::_showToolTip).Rename("show_tooltip");
}

}  // namespace airport
