#pragma once
// The terminal a new airport starts with: the twins of the entries, check-in desks, security
// gates, police controls, passenger services, shops and seat packages of the content's default
// buildables, built with their settings and their authored points in world space and registered
// with the simulation, active from the given date. Boarding desks come with their ramps and are
// not built here. Placed buildables take this over once they exist; until then the owner of this
// object keeps the twins alive.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "game/data/core/CustomException.h"
#include "game/data/core/StackTraces.h"

namespace airport {

class DefaultBuildable;
class DefaultBuildables;
class EngineBoardingDesk;
class EngineCheckInDesk;
class EngineEntry;
class EnginePAXService;
class EnginePoint;
class EnginePoliceControl;
class EngineSeatPackage;
class EngineSecurityGate;
class EngineShop;

// Reported for a default buildable that cannot get its twin (a set built in code without the
// settings or points the content pack requires): that buildable is left out, the others are built.
class StartingTerminalCustomException : public CustomException {
public:
    explicit StartingTerminalCustomException(const std::string& message, std::exception_ptr innerException = nullptr)
        : CustomException(message, innerException, StackTraces::Current()) {}

    static std::string Reason(const std::string& uid, const std::string& missing) {
        return "The starting terminal's " + uid + " has no " + missing + "; its twin is not built";
    }
};

class StartingTerminal {
public:
    // The set-up of one twin from its template placed at `placed` (its settings, uid, world place
    // and authored points, upgrades at level 0), as both the starting terminal and a placed
    // buildable give it; no registration. Points the twin holds by address go to `ownedPoints`,
    // which must outlive the twin. False (reported) when the template lacks what the twin needs.
    static bool SetUpEntry(EngineEntry& twin, const DefaultBuildable& placed, const std::string& uid,
                           std::vector<std::unique_ptr<EnginePoint>>& ownedPoints);
    static bool SetUpQueued(EngineCheckInDesk& twin, const DefaultBuildable& placed, const std::string& uid,
                            std::vector<std::unique_ptr<EnginePoint>>& ownedPoints);
    static bool SetUpQueued(EngineSecurityGate& twin, const DefaultBuildable& placed, const std::string& uid,
                            std::vector<std::unique_ptr<EnginePoint>>& ownedPoints);
    static bool SetUpQueued(EnginePoliceControl& twin, const DefaultBuildable& placed, const std::string& uid,
                            std::vector<std::unique_ptr<EnginePoint>>& ownedPoints);
    static bool SetUpQueued(EnginePAXService& twin, const DefaultBuildable& placed, const std::string& uid,
                            std::vector<std::unique_ptr<EnginePoint>>& ownedPoints);
    static bool SetUpQueued(EngineShop& twin, const DefaultBuildable& placed, const std::string& uid,
                            std::vector<std::unique_ptr<EnginePoint>>& ownedPoints);
    // A ramp's boarding desk (built with its ramp, not here).
    static bool SetUpQueued(EngineBoardingDesk& twin, const DefaultBuildable& placed, const std::string& uid,
                            std::vector<std::unique_ptr<EnginePoint>>& ownedPoints);
    static bool SetUpSeatPackage(EngineSeatPackage& twin, const DefaultBuildable& placed, const std::string& uid);

    // Builds the twins in the set's order, as the placed buildables would: settings, uid,
    // upgrades, activation date, then registration and, for queued equipment, its averages (so
    // the passenger settings of QueueEstimateSettings are loaded first). The content pack has
    // checked the data: every kind built here has its settings and points.
    static std::unique_ptr<StartingTerminal> Build(const DefaultBuildables& defaults, int64_t activationDate);
    // Unregisters the twins.
    ~StartingTerminal();
    StartingTerminal(const StartingTerminal&) = delete;
    StartingTerminal& operator=(const StartingTerminal&) = delete;

    const std::vector<std::unique_ptr<EngineEntry>>& Entries() const { return entries_; }
    const std::vector<std::unique_ptr<EngineCheckInDesk>>& CheckInDesks() const { return checkInDesks_; }
    const std::vector<std::unique_ptr<EngineSecurityGate>>& SecurityGates() const { return securityGates_; }
    const std::vector<std::unique_ptr<EnginePoliceControl>>& PoliceControls() const { return policeControls_; }
    const std::vector<std::unique_ptr<EnginePAXService>>& PAXServices() const { return paxServices_; }
    const std::vector<std::unique_ptr<EngineShop>>& Shops() const { return shops_; }
    const std::vector<std::unique_ptr<EngineSeatPackage>>& SeatPackages() const { return seatPackages_; }
    // One line for the start-up log: what was placed.
    std::string Describe() const;

private:
    StartingTerminal() = default;

    // The entry points the twins hold by address.
    std::vector<std::unique_ptr<EnginePoint>> entryPoints_;
    std::vector<std::unique_ptr<EngineEntry>> entries_;
    std::vector<std::unique_ptr<EngineCheckInDesk>> checkInDesks_;
    std::vector<std::unique_ptr<EngineSecurityGate>> securityGates_;
    std::vector<std::unique_ptr<EnginePoliceControl>> policeControls_;
    std::vector<std::unique_ptr<EnginePAXService>> paxServices_;
    std::vector<std::unique_ptr<EngineShop>> shops_;
    std::vector<std::unique_ptr<EngineSeatPackage>> seatPackages_;
};

}  // namespace airport
