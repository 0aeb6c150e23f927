#include "engine/Application.h"

#include "base/RuntimeRegistry.h"

namespace airport::engine {
namespace {

struct State {
    std::string persistentDataPath;
    std::string contentPath;
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("engine.Application", [] { S() = State{}; });

}  // namespace

const std::string& Application::PersistentDataPath() { return S().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { S().persistentDataPath = std::move(path); }
const std::string& Application::ContentPath() { return S().contentPath; }
void Application::SetContentPath(std::string path) { S().contentPath = std::move(path); }

}  // namespace airport::engine
