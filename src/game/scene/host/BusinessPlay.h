#pragma once
// The airport's business where nobody taps the contract screens (headless, or with the window
// under --auto-play): a stand-in that does what a player would, through the same calls as the
// contract popup's sign button and the planning window's drop (ContractDesk). At every new game
// hour (not while the offline replay runs) it plans the flights still to plan of the signed
// contracts at the first free landing of a ramp that takes them, then, while today has no flight
// and a planning slot is free, signs the first offer on display that passes the sign checks and has
// a free landing within a day, and plans it the same way. Offers, ramps and landings are taken in a fixed order, so a
// seeded game plays the same every run. On a day without a flight, with none left anywhere and
// nothing it could sign, the default contract keeps the airport flying (DefaultContract). It never taps the offers'
// refresh: its cooldown runs in real time, which would make a seeded game play differently.
#include <cstdint>

#include "engine/MonoBehaviour.h"

namespace airport {

class ContractInfo;

class BusinessPlay {
public:
    // The landings the stand-in tries: steps of this many seconds, up to a day ahead.
    static constexpr int64_t kStepSeconds = 900;
    static constexpr int64_t kHorizonSeconds = 86400;
    // A bound on the contracts it signs in one go, whatever the slots say.
    static constexpr int32_t kMaxSignsPerStep = 8;
    static constexpr int64_t kDaySeconds = 86400;

    // The stand-in in the scene (once the game is ready).
    static void CreateInScene();
    // One round of play as above; gives the flights it planned.
    static int32_t PlayForPlayer();
    // The flights still to plan of one signed contract, each at its first free landing from `from`.
    static int32_t PlanWhatIsLeft(ContractInfo& contract, int64_t from);
    // Whether a flight not cancelled lands on the day starting then.
    static bool DayHasAFlight(int64_t dayStart);
};

// Plays for the player once a game hour (BusinessPlay::PlayForPlayer).
class BusinessStandIn : public engine::MonoBehaviour {
protected:
    void Update() override;

private:
    int64_t lastHour_ = -1;
};

}  // namespace airport
