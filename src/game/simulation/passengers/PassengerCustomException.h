#pragma once
// Reported when a passenger meets a state that must not stop the game (an aircraft without seats
// or boarding waves, a walk that cannot be timed): the passenger goes on with a safe default.
#include <exception>
#include <string>

#include "game/data/core/CustomException.h"
#include "game/data/core/StackTraces.h"

namespace airport {

class PassengerCustomException : public CustomException {
public:
    explicit PassengerCustomException(const std::string& message, std::exception_ptr innerException = nullptr)
        : CustomException(message, innerException, StackTraces::Current()) {}
};

}  // namespace airport
