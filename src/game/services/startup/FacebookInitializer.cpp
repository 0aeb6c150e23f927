#include "game/services/startup/FacebookInitializer.h"

#include <string>

#include "engine/Debug.h"
#include "game/services/startup/FacebookManager.h"

namespace airport {
namespace {

std::string Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const QuenbyFacebook::FacebookSDKInitialisationException&) {
        return "FacebookSDKInitialisationException";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "an unknown error";
}

}  // namespace

void FacebookInitializer::Awake() {
    subscription_ = QuenbyFacebook::FacebookManager::Instance().Init().Take(1).Subscribe(
        [](const rx::Unit&) { engine::Debug::LogVerbose(kInitialized); },
        [](std::exception_ptr error) { engine::Debug::LogError(std::string(kInitError) + Describe(error)); });
}

}  // namespace airport
