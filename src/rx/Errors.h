#pragma once
// Errors that the library's own operators raise (they travel as std::exception_ptr).
#include <stdexcept>

namespace airport::rx {

// First, Last and Wait on a stream that completed without a value.
class EmptySequenceError : public std::runtime_error {
public:
    EmptySequenceError() : std::runtime_error("Sequence contains no elements") {}
};

// Timeout: no value arrived within the due time.
class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("The operation has timed out.") {}
};

}  // namespace airport::rx
