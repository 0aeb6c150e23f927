/*
 * Views and purchases of bundles are kept in memory in the order they arrive, and the Recording
 * hooks pass new ones on as rows. Restore adds stored rows without calling the hooks, so they are
 * not written a second time. Dates are whole Unix seconds from Now, the same unit as the reset
 * time that ListRelevantStoreEvents compares them with.
 */
#include "game/services/shop/StoreEventHistoryData.h"

#include <set>

#include "base/DateTime.h"
#include "base/RuntimeRegistry.h"
#include "engine/Clock.h"
#include "engine/Debug.h"

namespace airport {
namespace {

struct State {
    std::vector<StoreEvent> events;
    std::function<int64_t()> clock;
    // Item id and reset text of the warnings already logged.
    std::set<std::string> reportedResets;
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("shop.StoreEventHistoryData", [] { S() = State{}; });

// A signed 64-bit integer in invariant figures (an optional sign, digits only).
std::optional<int64_t> ParseInteger(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        size_t used = 0;
        const long long value = std::stoll(text, &used, 10);
        // stoll stops at the first character it cannot use: for "12abc" it reads 2 of 5
        // characters, so the text is refused. A number too large for the type throws and is
        // refused below.
        if (used != text.size()) return std::nullopt;
        return static_cast<int64_t>(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

StoreEvent::StoreEvent(std::string id, StoreEventType type) : EventDate(StoreEventHistoryData::Now()), EventType(type), ItemId(std::move(id)) {}

StoreEventHistoryData::Recording& StoreEventHistoryData::Hooks() {
    static Recording hooks;
    return hooks;
}

std::vector<StoreEvent>& StoreEventHistoryData::StoreEvents() { return S().events; }

// Each purchase adds an event, repeats included, and its row does not depend on saveOpen, unlike a
// first view's.
void StoreEventHistoryData::RecordStorePurchaseItem(const std::string& id) {
    S().events.emplace_back(id, StoreEventType::Purchase);
    if (Hooks().addRow) Hooks().addRow(S().events.back());
}

void StoreEventHistoryData::RecordStoreFirstViewItem(const std::string& id) {
    // An earlier event of either type blocks this one, so a bundle already purchased gets no first
    // view.
    for (const StoreEvent& event : S().events)
        if (event.ItemId == id) return;
    S().events.emplace_back(id, StoreEventType::FirstView);
    if (Hooks().saveOpen && Hooks().saveOpen() && Hooks().addRow) Hooks().addRow(S().events.back());
}

std::vector<StoreEvent> StoreEventHistoryData::ListRelevantStoreEvents(const std::string& itemId,
                                                                       const std::map<PurchasableBundle::BundleCustomDataType, std::string>& customData) {
    std::optional<int64_t> reset;
    const auto found = customData.find(PurchasableBundle::BundleCustomDataType::LimitResetAt);
    if (found != customData.end()) {
        reset = ParseInteger(found->second);
        // insert reports whether the pair is new, so repeated queries warn once; a different bad
        // value warns again.
        if (!reset && S().reportedResets.insert(itemId + "\n" + found->second).second)
            engine::Debug::LogWarning("[Shop] The limitresetat of bundle " + itemId + " is not a whole number of Unix seconds: it is ignored");
    }
    std::vector<StoreEvent> relevant;
    // The comparison is strict: with a reset at 1000, an event at 1000 is left out and one at 1001
    // is kept. With no usable reset, the item's whole history counts.
    for (const StoreEvent& event : S().events)
        if (event.ItemId == itemId && (!reset || event.EventDate > *reset)) relevant.push_back(event);
    return relevant;
}

void StoreEventHistoryData::Restore(const std::vector<StoreEvent>& rows) {
    // Rows go after the events already held and duplicates are not looked for, so restoring the
    // same rows twice doubles them.
    for (const StoreEvent& row : rows) S().events.push_back(row);
}

int64_t StoreEventHistoryData::Now() {
    if (S().clock) return S().clock();
    // A tick is 100 nanoseconds, so 25,000,000 ticks after the epoch give 2 seconds, the fraction
    // being dropped.
    return (engine::Clock::UtcNowTicks() - DateTime::UnixEpochTicks) / 10'000'000;
}

// An empty function brings back the engine's clock.
void StoreEventHistoryData::SetClock(std::function<int64_t()> clock) { S().clock = std::move(clock); }

}  // namespace airport
