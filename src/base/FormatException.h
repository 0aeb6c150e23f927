#pragma once
// Thrown when a text or a format string is malformed, as .NET's FormatException. Derives from
// std::invalid_argument so that callers can catch either.
#include <stdexcept>
#include <string>

namespace airport {

class FormatException : public std::invalid_argument {
public:
    explicit FormatException(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace airport
