#pragma once
// A stored row that the game cannot use (a value of no known member, a contract the registry does
// not hold): reported as an issue and the row skipped.
#include "game/data/core/CustomException.h"

namespace airport {

class SaveReadException : public CustomException {
public:
    explicit SaveReadException(const std::string& message, std::exception_ptr innerException = nullptr);
};

}  // namespace airport
