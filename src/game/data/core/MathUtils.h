#pragma once
// Comparisons that content names by operator (the tutorial's satisfaction trigger, the screens'
// conditions).
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class BooleanOperator { Equal = 0, NotEqual = 1, GreaterThan = 2, GreaterOrEqualThan = 3, LowerThan = 4, LowerOrEqualThan = 5 };

class MathUtils {
public:
    // std::out_of_range naming "operator" for a value of no operator.
    static bool Evaluate(BooleanOperator op, float lhs, float rhs);
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::BooleanOperator> {
    using E = airport::BooleanOperator;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"Equal", E::Equal},         {"NotEqual", E::NotEqual},   {"GreaterThan", E::GreaterThan}, {"GreaterOrEqualThan", E::GreaterOrEqualThan},
        {"LowerThan", E::LowerThan}, {"LowerOrEqualThan", E::LowerOrEqualThan}};
};
