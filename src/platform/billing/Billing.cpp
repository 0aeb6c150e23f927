#include "platform/billing/Billing.h"

#include <algorithm>
#include <map>

#include "base/RuntimeRegistry.h"
#include "rx/Scheduler.h"

namespace airport::platform {
namespace {

struct State {
    bool initialized = false;
    std::vector<ProductDefinition> products;
    std::vector<PendingPurchase> pending;
    std::map<int, std::function<void(const PendingPurchase&)>> listeners;
    int nextId = 1;
    std::string failure;
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("platform.Billing", [] { S() = State{}; });

void Tell(const PendingPurchase& purchase) {
    const auto listeners = S().listeners;  // a listener may unsubscribe
    for (const auto& [id, listener] : listeners)
        if (S().listeners.count(id) && listener) listener(purchase);
}

}  // namespace

void Billing::Initialize(std::vector<ProductDefinition> products, std::function<void()> onSuccess,
                         std::function<void(const std::string&)> onError) {
    const std::string failure = S().failure;
    rx::Scheduler::MainThread().Schedule([products = std::move(products), failure, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        if (!failure.empty()) {
            if (onError) onError(failure);
            return;
        }
        S().products = products;
        S().initialized = true;
        if (onSuccess) onSuccess();
        const std::vector<PendingPurchase> pending = S().pending;
        for (const PendingPurchase& purchase : pending) Tell(purchase);
    });
}

bool Billing::IsInitialized() { return S().initialized; }
const std::vector<ProductDefinition>& Billing::Products() { return S().products; }

int Billing::SubscribePending(std::function<void(const PendingPurchase&)> listener) {
    const int id = S().nextId++;
    S().listeners[id] = std::move(listener);
    return id;
}

void Billing::Unsubscribe(int id) { S().listeners.erase(id); }

void Billing::AddPending(PendingPurchase purchase) {
    S().pending.push_back(purchase);
    if (S().initialized) Tell(purchase);
}

void Billing::ConfirmPending(const std::string& transactionId) {
    auto& pending = S().pending;
    pending.erase(std::remove_if(pending.begin(), pending.end(), [&](const PendingPurchase& p) { return p.transactionId == transactionId; }),
                  pending.end());
}

const std::vector<PendingPurchase>& Billing::Pending() { return S().pending; }
void Billing::SetInitializationFailure(std::string reason) { S().failure = std::move(reason); }

}  // namespace airport::platform
