#pragma once
// The player's current level for the content types that depend on it (build limits, the offline
// replay's duration limit). The progression sets the source once per program
// (PlayerLevelManager.cpp); unset, it reads as a new player's level there, 1.
#include <functional>

namespace airport {

class PlayerLevelSource {
public:
    static constexpr int kNewPlayerLevel = 1;
    static std::function<int()>& Source() {
        static std::function<int()> source;
        return source;
    }
    static int Current() { return Source() ? Source()() : kNewPlayerLevel; }
};

}  // namespace airport
