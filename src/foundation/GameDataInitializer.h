#pragma once
// The game-data initializer, as far as GameData needs it today: the id lists of the airlines that
// can be unlocked and of those that offer contracts (remote configuration may change them). The
// start-up chain of the initializer comes with its own Part; the content pack is loaded by
// LoadContentPackIntoGameData (config/ContentPack.h) meanwhile.
#include <string>
#include <vector>

namespace airport {

class GameDataInitializer {
public:
    static std::vector<std::string>& UnlockableAirlineIds();
    static std::vector<std::string>& FarmableAirlineIds();
};

}  // namespace airport
