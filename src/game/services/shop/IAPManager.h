#pragma once
// The in-app purchase package: started with the store catalogue and a purchase handler, it
// initialises the billing package and passes its initialised flag through
// (GameInitializationStatus::IAPInitialized).
#include <exception>
#include <functional>
#include <vector>

#include "platform/billing/Billing.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace airport {

// What the package does with purchases it reports: pending ones from earlier runs go here.
class IAPPurchaseHandler {
public:
    int SubscribePending(std::function<void(const platform::PendingPurchase&)> listener) {
        return platform::Billing::SubscribePending(std::move(listener));
    }
    void Unsubscribe(int id) { platform::Billing::Unsubscribe(id); }
};

class IAPManager {
public:
    // True once the store is initialised.
    static const rx::IReadOnlyReactiveProperty<bool>& IsInitialized();
    // The package's logging level (25: verbose).
    static void SetLogLevel(int level);
    static int LogLevel();
    static void Init(std::vector<platform::ProductDefinition> products, IAPPurchaseHandler& handler, std::function<void()> onSuccess,
                     std::function<void(std::exception_ptr)> onError);
};

}  // namespace airport
