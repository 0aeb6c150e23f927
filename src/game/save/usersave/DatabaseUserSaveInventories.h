#pragma once
// The row-typed operations on the four inventory tables (see DatabaseUserSave.h). An item save type
// names its table through DatabaseTableName(); an item's row is SaveItem(item).
#include <string>
#include <vector>

#include "game/save/rows/InventoryItemSaves.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Select.h"

namespace airport {

template <class Item>
bool DatabaseUserSave::UpdateInventoryItem(const Item& item, const std::string& tableName) {
    if (!CheckTableName(tableName)) return false;
    using Row = decltype(SaveItem(item));
    return TriggerUpdateRequest(Ledgerwick::InsertInto(tableName).OrReplace().Entities(std::vector<Row>{SaveItem(item)}));
}

template <class Row>
std::vector<Row> DatabaseUserSave::FetchInventoryContent() {
    const std::string tableName = Row().DatabaseTableName();
    if (!CheckTableName(tableName)) return {};
    return ReadRows<Row>(Ledgerwick::Select::Of<Row>().From(tableName));
}

}  // namespace airport
