#pragma once
// One item of the former single "inventory" table; only the migration that moves the items into
// the per-kind inventory tables reads such rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/Strings.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

enum class ItemType { Buildable = 0, Blueprint = 1 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::ItemType> {
    using E = airport::ItemType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"Buildable", E::Buildable}, {"Blueprint", E::Blueprint}};
};

namespace airport {

class InventoryItemRow : public DatabaseRow {
public:
    InventoryItemRow() = default;
    InventoryItemRow(std::string id, ItemType type, int32_t stack, bool available)
        : _id(std::move(id)), _type(Tinkerholt::Extensions::EnumNames<ItemType>::Name(type)), _stack(stack), _available(available) {}

    const std::string& Id() const { return _id; }
    // Parsed without regard to case; std::invalid_argument for a text that names no member.
    ItemType Type() const { return Tinkerholt::Extensions::Strings::ToEnum<ItemType>(_type, true); }
    int32_t Stack() const { return _stack; }
    bool Available() const { return _available; }
    void CheckStoredValues() const { (void)Type(); }

    static void DescribeColumns(Ledgerwick::RowMap<InventoryItemRow>& map) {
        map.Field("_id", &InventoryItemRow::_id).Rename("id");
        map.Field("_type", &InventoryItemRow::_type).Rename("type");
        map.Field("_stack", &InventoryItemRow::_stack).Rename("stack");
        map.Field("_available", &InventoryItemRow::_available).Rename("available");
    }

private:
    std::string _id;
    std::string _type;
    int32_t _stack = 0;
    bool _available = false;
};

}  // namespace airport
