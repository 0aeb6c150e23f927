#pragma once
// The exceptions of the buildables: a configuration the placement check cannot use.
#include <exception>
#include <string>

#include "game/data/core/CustomException.h"
#include "game/data/core/StackTraces.h"

namespace airport {

class BuildablePlacementCustomException : public CustomException {
public:
    explicit BuildablePlacementCustomException(const std::string& message, std::exception_ptr innerException = nullptr)
        : CustomException(message, innerException, StackTraces::Current()) {}
};

}  // namespace airport
