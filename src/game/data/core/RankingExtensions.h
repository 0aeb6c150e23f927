#pragma once
// The letter grades of the track record and the ranking tables.
#include <string>

#include "game/data/core/Ranking.h"

namespace airport {

class RankingExtensions {
public:
    // APlus to C (a value below D).
    static bool IsSuccess(Ranking ranking);
    // The grade is at least as good as the requirement (its value at most the requirement's).
    static bool IsSuccess(Ranking ranking, Ranking requirement);
    // The letter shown to the player: "A" for both APlus and A, then "B" to "F". A value outside
    // 0..6 throws std::out_of_range naming the parameter "ranking".
    static std::string Convert(Ranking ranking);
};

}  // namespace airport
