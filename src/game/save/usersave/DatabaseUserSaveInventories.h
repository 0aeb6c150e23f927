#pragma once
// The row-typed operations on the four inventory tables (see DatabaseUserSave.h). An item save type
// names its table through DatabaseTableName() and gives its row through Save().
#include <string>
#include <vector>

#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Select.h"

namespace airport {

template <class Item>
bool DatabaseUserSave::UpdateInventoryItem(const Item& item, const std::string& tableName) {
    if (!CheckTableName(tableName)) return false;
    using Row = decltype(item.Save());
    return TriggerUpdateRequest(Ledgerwick::InsertInto(tableName).OrReplace().Entities(std::vector<Row>{item.Save()}));
}

template <class Row>
std::vector<Row> DatabaseUserSave::FetchInventoryContent() {
    const std::string tableName = Row().DatabaseTableName();
    if (!CheckTableName(tableName)) return {};
    return ReadRows<Row>(Ledgerwick::Select::Of<Row>().From(tableName));
}

}  // namespace airport
