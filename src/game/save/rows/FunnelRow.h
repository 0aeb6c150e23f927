/*
 * Pairs a funnel's id with its completed flag and ties both to columns. No setter exists, so a
 * changed state needs a newly built row.
 */
#pragma once
// A completed tutorial funnel, table "funnel".
#include <string>

#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class FunnelRow : public DatabaseRow {
public:
    FunnelRow() = default;
    FunnelRow(std::string funnelId, bool completed) : _funnelId(std::move(funnelId)), _completed(completed) {}

    const std::string& FunnelId() const { return _funnelId; }
    bool Completed() const { return _completed; }

    static void DescribeColumns(Ledgerwick::RowMap<FunnelRow>& map) {
        map.Field("_funnelId", &FunnelRow::_funnelId).Rename("funnel_id");
        map.Field("_completed", &FunnelRow::_completed).Rename("completed");
    }

private:
    std::string _funnelId;
    // A default-built row therefore reads as not completed, with an empty id.
    bool _completed = false;
};

}  // namespace airport
