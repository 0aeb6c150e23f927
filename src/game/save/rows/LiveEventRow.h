/*
 * Pairs an event id with its active flag, false by default; the mapping layer reaches both private
 * fields through DescribeColumns.
 */
#pragma once
// Whether a live event is active, table "live_event".
#include <string>

#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class LiveEventRow : public DatabaseRow {
public:
    LiveEventRow() = default;
    LiveEventRow(std::string id, bool active) : _id(std::move(id)), _active(active) {}

    const std::string& Id() const { return _id; }
    bool Active() const { return _active; }

    static void DescribeColumns(Ledgerwick::RowMap<LiveEventRow>& map) {
        // The member pointer ties the private field to its column, so the row needs no setters.
        map.Field("_id", &LiveEventRow::_id).Rename("id");
        map.Field("_active", &LiveEventRow::_active).Rename("active");
    }

private:
    std::string _id;
    bool _active = false;
};

}  // namespace airport
