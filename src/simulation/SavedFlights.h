#pragma once
// The planned passenger flights of a saved game, rebuilt on their ramps at load: every flight of
// the save that has not taken off and is not cancelled, on the ramp it was planned on, of a
// contract the registry holds. The rebuilt flights live until the runtime is reset.
#include <cstdint>

namespace airport {

class DatabaseUserSave;

class SavedFlights {
public:
    // Gives how many flights were rebuilt; a flight whose ramp or contract is gone is logged and skipped.
    static int32_t RestorePlannedFlights(DatabaseUserSave& userSave);
};

}  // namespace airport
