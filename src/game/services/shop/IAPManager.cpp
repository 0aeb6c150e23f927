/*
 * Thin layer over platform::Billing: Init forwards the products and turns the billing callbacks
 * into the readiness flag and the caller's handlers, while the log level is a plain stored number.
 */
#include "game/services/shop/IAPManager.h"

#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "game/data/core/GameInitializationStatus.h"

namespace airport {
namespace {

int& Level() {
    static int level = 0;
    return level;
}
// Without this the level set in one run would carry over a runtime reset.
const RuntimeReset kReset("shop.IAPManager.LogLevel", [] { Level() = 0; });

}  // namespace

// The flag itself is one of the game's readiness flags.
const rx::IReadOnlyReactiveProperty<bool>& IAPManager::IsInitialized() { return GameInitializationStatus::IAPInitialized(); }

void IAPManager::SetLogLevel(int level) { Level() = level; }
int IAPManager::LogLevel() { return Level(); }

void IAPManager::Init(std::vector<platform::ProductDefinition> products, IAPPurchaseHandler&, std::function<void()> onSuccess,
                      std::function<void(std::exception_ptr)> onError) {
    platform::Billing::Initialize(
        std::move(products),
        [onSuccess] {
            // Marked before onSuccess, so that code called from it already sees IsInitialized as
            // true.
            GameInitializationStatus::MarkIAPInitialized();
            if (onSuccess) onSuccess();
        },
        [onError](const std::string& reason) {
            // Billing reports plain text; it is wrapped so that callers get an exception_ptr whose
            // what() is that reason.
            if (onError) onError(std::make_exception_ptr(std::runtime_error(reason)));
        });
}

}  // namespace airport
