#pragma once
// What happened to a store item: bought, or seen for the first time; one event of the store's
// history (StoreEventHistoryData).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class StoreEventType { Purchase = 0, FirstView = 1 };

class StoreEvent {
public:
    using StoreEventType = airport::StoreEventType;
    StoreEvent() = default;
    // Dated now (UTC Unix seconds).
    StoreEvent(std::string id, StoreEventType type);
    StoreEvent(std::string id, StoreEventType type, int64_t date) : EventDate(date), EventType(type), ItemId(std::move(id)) {}

    int64_t EventDate = 0;
    StoreEventType EventType = StoreEventType::Purchase;
    std::string ItemId;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::StoreEventType> {
    using E = airport::StoreEventType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"Purchase", E::Purchase}, {"FirstView", E::FirstView}};
};
