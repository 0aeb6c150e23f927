#pragma once
// The current call stack as text, for exception reports. The engine stand-in has no stack-trace
// facility of its own yet; this is the one place that walks the stack.
#include <string>

namespace airport {

class StackTraces {
public:
    // One frame per line ("  at <symbol>"), innermost first, without this function's own frame.
    // Never throws; gives "" when the stack cannot be read.
    static std::string Current();
};

}  // namespace airport
