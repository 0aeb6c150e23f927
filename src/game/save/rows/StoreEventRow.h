#pragma once
// One purchase or first view of a store item, table "store_history". The event type is stored by
// its number.
#include <cstdint>
#include <string>

#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"
#include "game/services/shop/StoreEventType.h"

namespace airport {

class StoreEventRow : public DatabaseRow {
public:
    StoreEventRow() = default;
    // From a store event: its item id, date and type.
    StoreEventRow(std::string itemId, int64_t eventDate, StoreEventType eventType)
        : _itemId(std::move(itemId)), _eventDate(eventDate), _eventType(eventType) {}

    const std::string& ItemId() const { return _itemId; }
    int64_t EventDate() const { return _eventDate; }
    StoreEventType EventType() const { return _eventType; }

    static void DescribeColumns(Ledgerwick::RowMap<StoreEventRow>& map) {
        map.Field("_itemId", &StoreEventRow::_itemId).Rename("item_id");
        map.Field("_eventDate", &StoreEventRow::_eventDate).Rename("event_date");
        map.Field("_eventType", &StoreEventRow::_eventType).Rename("event_type");
    }

private:
    std::string _itemId;
    int64_t _eventDate = 0;
    StoreEventType _eventType = StoreEventType::Purchase;
};

}  // namespace airport
