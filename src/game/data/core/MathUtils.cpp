/*
 * Applies a comparison picked at run time to two floats, left operand first: LowerThan with 2 and
 * 3 is true.
 */
#include "game/data/core/MathUtils.h"

#include <stdexcept>

namespace airport {

bool MathUtils::Evaluate(BooleanOperator op, float lhs, float rhs) {
    switch (op) {
        // Exact, with no tolerance: values differing in the last bit are unequal.
        case BooleanOperator::Equal: return lhs == rhs;
        case BooleanOperator::NotEqual: return lhs != rhs;
        case BooleanOperator::GreaterThan: return lhs > rhs;
        case BooleanOperator::GreaterOrEqualThan: return lhs >= rhs;
        case BooleanOperator::LowerThan: return lhs < rhs;
        case BooleanOperator::LowerOrEqualThan: return lhs <= rhs;
    }
    throw std::out_of_range("operator");
}

}  // namespace airport
