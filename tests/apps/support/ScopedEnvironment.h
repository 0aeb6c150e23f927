#pragma once
// An environment variable set (or removed) for a scope and put back as it was after, for the app
// tests that start the executable under SDL's screenless drivers.
#include <cstdlib>
#include <optional>
#include <string>

namespace airport::testing {

class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        if (value)
            ::setenv(name_.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ~ScopedEnvironment() {
        if (old_)
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// SDL's "dummy" video driver: a window with no screen, whose frames the screenshots still read.
class DummyVideoDriver : public ScopedEnvironment {
public:
    DummyVideoDriver() : ScopedEnvironment("SDL_VIDEODRIVER", "dummy") {}
};

}  // namespace airport::testing
