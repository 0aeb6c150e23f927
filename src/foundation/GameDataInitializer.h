#pragma once
// The game-data initializer, as far as GameData needs it today: the id lists of the airlines that
// can be unlocked and of those that offer contracts (remote configuration may change them). Its
// start-up chain (remote settings, downloadable content, asset loads) is missing; until it exists,
// LoadContentPackIntoGameData (config/ContentPack.h) loads the content pack.
#include <string>
#include <vector>

namespace airport {

class GameDataInitializer {
public:
    static std::vector<std::string>& UnlockableAirlineIds();
    static std::vector<std::string>& FarmableAirlineIds();
};

}  // namespace airport
