#pragma once
// What the save asks of a flight: its "flight" row. The simulation's flights (IFlight) implement it,
// so the save writes them without knowing them.
namespace airport {

struct FlightRow;

class FlightRowSource {
public:
    virtual FlightRow CreateFlightSave() const = 0;

protected:
    ~FlightRowSource() = default;
};

}  // namespace airport
