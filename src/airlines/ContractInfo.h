#pragma once
// The terms of a contract offer, as far as the flights and the save rows read them. The airline
// and contract model fills in the rest (generation, objectives, relationship) and owns the
// contracts; the terms below the payments are set by whoever builds the offer.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ContractType.h"
#include "foundation/SlotTime.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class AircraftModel;
class Airline;

class ContractInfo {
public:
    ContractInfo(std::string id, AircraftModel* aircraftModel, std::string airlineName, int32_t paymentPerTakeOff,
                 double paymentPerPax, int32_t totalFlightCount, Airline* airline = nullptr)
        : _id(std::move(id)), _aircraftModel(aircraftModel), _airline(airline), _airlineName(std::move(airlineName)),
          _paymentPerTakeOff(paymentPerTakeOff), _paymentPerPax(paymentPerPax), _totalFlightCount(totalFlightCount) {}

    const std::string& Id() const { return _id; }
    AircraftModel* GetAircraftModel() const { return _aircraftModel; }
    Airline* GetAirline() const { return _airline; }
    // The airline's name text (its ToString).
    const std::string& AirlineName() const { return _airlineName; }
    int32_t PaymentPerTakeOff() const { return _paymentPerTakeOff; }
    double PaymentPerPax() const { return _paymentPerPax; }
    // Flight count × duration for a regular contract, the flight count for a charter.
    int32_t GetTotalFlightCount() const { return _totalFlightCount; }

    const std::string& GameId() const { return _gameId; }
    void SetGameId(std::string gameId) { _gameId = std::move(gameId); }
    int32_t Difficulty() const { return _difficulty; }
    void SetDifficulty(int32_t difficulty) { _difficulty = difficulty; }
    airport::ContractType ContractType() const { return _contractType; }
    void SetContractType(airport::ContractType type) { _contractType = type; }
    airport::SlotTime SlotTime() const { return _slotTime; }
    void SetSlotTime(airport::SlotTime slotTime) { _slotTime = slotTime; }
    // Flights per week (Regular) or in all (Charter), and a Regular contract's weeks.
    int32_t FlightCount() const { return _flightCount; }
    void SetFlightCount(int32_t count) { _flightCount = count; }
    int32_t RegularContractDurationInWeeks() const { return _duration; }
    void SetRegularContractDurationInWeeks(int32_t weeks) { _duration = weeks; }
    int64_t PaymentAtContractSigning() const { return _paymentAtContractSigning; }
    void SetPaymentAtContractSigning(int64_t payment) { _paymentAtContractSigning = payment; }
    bool IsNewModel() const { return _isNewModel; }
    void SetIsNewModel(bool isNewModel) { _isNewModel = isNewModel; }
    rx::ReactiveProperty<bool>& ShowToolTip() { return _showToolTip; }
    const rx::ReactiveProperty<bool>& ShowToolTip() const { return _showToolTip; }
    // The ids of the services the contract's flights need.
    const std::vector<std::string>& NecessaryServicesIds() const { return _necessaryServicesIds; }
    void SetNecessaryServicesIds(std::vector<std::string> ids) { _necessaryServicesIds = std::move(ids); }

private:
    std::string _id;
    AircraftModel* _aircraftModel;
    Airline* _airline;
    std::string _airlineName;
    int32_t _paymentPerTakeOff;
    double _paymentPerPax;
    int32_t _totalFlightCount;
    std::string _gameId;
    int32_t _difficulty = 0;
    airport::ContractType _contractType = airport::ContractType::Charter;
    airport::SlotTime _slotTime = airport::SlotTime::EAM;
    int32_t _flightCount = 0;
    int32_t _duration = 0;
    int64_t _paymentAtContractSigning = 0;
    bool _isNewModel = false;
    rx::ReactiveProperty<bool> _showToolTip{false};
    std::vector<std::string> _necessaryServicesIds;
};

}  // namespace airport
