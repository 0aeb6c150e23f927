/*
 * Composes an exception's whole report at construction and renders other exceptions as text for
 * it. The constructor passes through Compose, which calls FullText for the inner exception, which
 * in turn uses TypeName.
 */
#include "game/data/core/CustomException.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Debug.h"
#include "game/data/core/StackTraces.h"

namespace airport {
namespace {

// An inner CustomException's message already contains its own inner text, so a chain of causes is
// carried along whole.
std::string Compose(const std::string& message, std::exception_ptr inner) {
    std::string text = message;
    text += "\n\n";
    text += CustomException::FullText(inner);
    text += "\n\n";
    text += StackTraces::Current();
    return text;
}

}  // namespace

CustomException::CustomException(const std::string& message, std::exception_ptr innerException, std::string stackTrace)
    : std::runtime_error(Compose(message, innerException)), stackTrace_(std::move(stackTrace)) {
    // Runs after the base holds the composed text, so the log gets the short message while what()
    // has the long one.
    engine::Debug::LogError(message);
}

std::string CustomException::TypeName(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter; on failure the raw
    // name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string CustomException::FullText(const std::exception& exception) {
    std::string text = TypeName(exception) + ": " + exception.what();
    if (const auto* ours = dynamic_cast<const CustomException*>(&exception); ours && !ours->StackTrace().empty()) {
        text += '\n';
        text += ours->StackTrace();
    }
    return text;
}

std::string CustomException::FullText(std::exception_ptr exception) {
    if (!exception) return {};
    try {
        // Rethrowing is how an exception_ptr is inspected; catching by reference keeps the dynamic
        // type that the cast in FullText needs.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return FullText(e);
    } catch (...) {
        return std::string(engine::Debug::kUnknownExceptionText);
    }
}

}  // namespace airport
