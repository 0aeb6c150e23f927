#pragma once
// A required argument was absent. The message names the parameter as the game's platform does.
#include <stdexcept>
#include <string>

namespace Tinkerholt {

class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), paramName_(paramName) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

}  // namespace Tinkerholt
