/*
 * Judges rankings by their numeric order, in which a smaller number is a better grade, and turns
 * them into letters.
 */
#include "game/data/core/RankingExtensions.h"

#include <stdexcept>

namespace airport {

bool RankingExtensions::IsSuccess(Ranking ranking) { return static_cast<int>(ranking) < static_cast<int>(Ranking::D); }

// With requirement B (2), A (1) and B pass while C (3) fails.
bool RankingExtensions::IsSuccess(Ranking ranking, Ranking requirement) {
    return static_cast<int>(ranking) <= static_cast<int>(requirement);
}

std::string RankingExtensions::Convert(Ranking ranking) {
    switch (ranking) {
        case Ranking::APlus:
        case Ranking::A: return "A";
        case Ranking::B: return "B";
        case Ranking::C: return "C";
        case Ranking::D: return "D";
        case Ranking::E: return "E";
        case Ranking::F: return "F";
    }
    // Reached only by a number cast from outside the enumeration.
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'ranking')");
}

}  // namespace airport
