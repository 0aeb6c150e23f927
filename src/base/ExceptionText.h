#pragma once
// The message of a caught exception, for logs and refusals.
#include <exception>
#include <string>

namespace airport {

// Its what() for a std::exception, else (or for none) "an unknown error".
std::string ExceptionText(const std::exception_ptr& error);

}  // namespace airport
