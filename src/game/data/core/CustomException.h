#pragma once
// The base of the game's exception classes. Unexpected states become one of these, reported
// through DebugUtils::ReportIssue instead of being thrown, so that play goes on.
//
// The message is composed at construction: the given message, "\n\n", the inner exception's full
// text (type, message and, for one of ours, its stack trace), "\n\n", the current stack trace.
// The inner exception lives only inside that text. Constructing one logs the given message
// (alone) as one engine error line.
#include <exception>
#include <stdexcept>
#include <string>

namespace airport {

class CustomException : public std::runtime_error {
public:
    CustomException(const std::string& message, std::exception_ptr innerException, std::string stackTrace);

    // The composed message (same as what()).
    std::string Message() const { return what(); }
    // The stack trace handed to the constructor.
    const std::string& StackTrace() const { return stackTrace_; }

    // An exception's full text as the platform prints it: "<type>: <message>", followed for one of
    // ours by a new line and its stack trace. "" for a null pointer.
    static std::string FullText(std::exception_ptr exception);
    static std::string FullText(const std::exception& exception);
    // The demangled type name of an exception.
    static std::string TypeName(const std::exception& exception);

private:
    std::string stackTrace_;
};

}  // namespace airport
