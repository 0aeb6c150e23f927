#pragma once
// The current game time for code below the simulation (a history record stamps its date with
// it). The simulation host sets the source once per program (GameEngine.cpp); unset, it reads as
// the host without an engine does: the stopped clock at the 1980 floor.
#include <cstdint>
#include <functional>

#include "base/DateTime.h"
#include "game/data/core/Utils.h"

namespace airport {

class CurrentGameTime {
public:
    static std::function<int64_t()>& Source() {
        static std::function<int64_t()> source;
        return source;
    }
    static int64_t Now() { return Source() ? Source()() : Utils::DateTimeToTimestamp(DateTime()); }
};

}  // namespace airport
