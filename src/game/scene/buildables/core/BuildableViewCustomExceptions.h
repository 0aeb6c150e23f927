#pragma once
// The exceptions of the buildables' presentation: settings that a visual needs and does not find.
#include <exception>
#include <string>
#include <string_view>

#include "game/data/core/CustomException.h"
#include "game/data/core/StackTraces.h"

namespace airport {

class BuildableParticlesCustomException : public CustomException {
public:
    explicit BuildableParticlesCustomException(const std::string& message, std::exception_ptr innerException = nullptr)
        : CustomException(message, innerException, StackTraces::Current()) {}

    static std::string NoInfoReason(std::string_view infoPath, std::string_view buildableId) {
        return "No BuildableParticlesInfo (" + std::string(infoPath) + ") for the particle flash of " + std::string(buildableId);
    }
};

}  // namespace airport
