#pragma once
// A flight as the registry, the scheduled actions, the save and the offline replay handle it:
// passenger (PAXFlight) and general aviation (GeneralAviationFlight) alike. Times are game
// seconds (GameEngine::GetTime); a real stage time is 0 until the stage happens, and a flight
// counts as flown exactly when RealTakeOffEndTime() is not 0.
#include <cstdint>
#include <string>

#include "game/save/rows/FlightRowSource.h"

namespace airport {

struct FlightRow;

class IFlight : public FlightRowSource {
public:
    virtual ~IFlight() = default;
    virtual const std::string& FlightId() const = 0;
    virtual const std::string& RampUID() const = 0;
    virtual int64_t TheoreticalLandingStartTime() const = 0;
    virtual void SetTheoreticalLandingStartTime(int64_t time) = 0;
    virtual int64_t RealLandingStartTime() const = 0;
    virtual int64_t TheoreticalTaxiwayOutStartTime() const = 0;
    virtual int64_t RealTakeOffEndTime() const = 0;
    virtual bool IsCancelled() const = 0;
    virtual const std::string& From() const = 0;
    virtual const std::string& To() const = 0;
    virtual float RunwayWear() const = 0;
    virtual float TaxiwayWear() const = 0;
    virtual float RampWear() const = 0;
    virtual std::string GetContractId() const = 0;
    virtual int32_t GetTakeOffPayment() const = 0;
    virtual std::string GetTakeOffPaymentDescription() const = 0;
    // Drops the per-replay state (boarding passengers); times and ids stay.
    virtual void Reset() = 0;
    FlightRow CreateFlightSave() const override = 0;

    bool IsFlown() const { return RealTakeOffEndTime() != 0; }
};

}  // namespace airport
