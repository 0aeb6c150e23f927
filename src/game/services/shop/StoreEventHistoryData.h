#pragma once
// The store's event history: every purchase and first view of a bundle, in memory in the order
// restored or recorded, each also written to the save's "store_history" (through the hooks the
// save fills in: inserts only, values bound). The bundle conditions ask for the relevant events of
// one bundle. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/services/shop/BundlesList.h"
#include "game/services/shop/StoreEventType.h"

namespace airport {

class StoreEventHistoryData {
public:
    // Filled in by save/UserSaveManager.cpp while a save is open.
    struct Recording {
        std::function<bool()> saveOpen;
        std::function<void(const StoreEvent&)> addRow;
    };
    static Recording& Hooks();

    static std::vector<StoreEvent>& StoreEvents();
    static void RecordStorePurchaseItem(const std::string& id);
    static void RecordStoreFirstViewItem(const std::string& id);
    // The item's events, in list order; with a readable "limitresetat", only those strictly later
    // than it (an unreadable one is reported once and ignored).
    static std::vector<StoreEvent> ListRelevantStoreEvents(const std::string& itemId,
                                                           const std::map<PurchasableBundle::BundleCustomDataType, std::string>& customData);
    // The saved rows, appended in the order read.
    static void Restore(const std::vector<StoreEvent>& rows);

    // UTC Unix seconds (tests set a clock; empty: the system's).
    static int64_t Now();
    static void SetClock(std::function<int64_t()> clock);
};

}  // namespace airport
