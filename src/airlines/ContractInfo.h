#pragma once
// The terms of a signed contract, as far as the flights read them. The airline and contract
// model fills in the rest (generation, objectives, relationship) and owns the contracts.
#include <cstdint>
#include <string>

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

private:
    std::string _id;
    AircraftModel* _aircraftModel;
    Airline* _airline;
    std::string _airlineName;
    int32_t _paymentPerTakeOff;
    double _paymentPerPax;
    int32_t _totalFlightCount;
};

}  // namespace airport
