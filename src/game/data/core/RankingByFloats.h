#pragma once
// A ranking threshold: the ranking and the minimum value (in the unit of the list it belongs to)
// from which a value earns it.
#include "game/data/core/Ranking.h"

namespace airport {

class RankingByFloats {
public:
    RankingByFloats(airport::Ranking ranking, float minValue) : _ranking(ranking), _minValue(minValue) {}
    airport::Ranking Ranking() const { return _ranking; }
    float MinValue() const { return _minValue; }

private:
    airport::Ranking _ranking;
    float _minValue;
};

}  // namespace airport
