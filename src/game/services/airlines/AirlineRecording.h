#pragma once
// Where the player's airline records write their columns, in the save tier above them (filled in by
// save/UserSaveManager.cpp while a save is open). Unset, nothing is written.
#include <functional>

namespace airport {

class AirlineObjective;
class PlayerAirlineRow;

struct AirlineRecording {
    // Which columns of "player_airline" a change writes.
    enum class Columns { Active, Favorite, Unlocked, ContractCount, PassExperience, AfterContractCompletion };

    std::function<void(const PlayerAirlineRow&, Columns)> write;
    // An unlock objective's progress: written, or queued while the offline replay runs.
    std::function<void(const AirlineObjective&)> writeObjective;

    static AirlineRecording& Hooks() {
        static AirlineRecording hooks;
        return hooks;
    }
    static void Write(const PlayerAirlineRow& record, Columns columns) {
        if (Hooks().write) Hooks().write(record, columns);
    }
    static void WriteObjective(const AirlineObjective& objective) {
        if (Hooks().writeObjective) Hooks().writeObjective(objective);
    }
};

}  // namespace airport
