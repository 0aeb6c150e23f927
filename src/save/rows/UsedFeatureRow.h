#pragma once
// Whether the player has used a feature, table "used_feature".
#include <string>

#include "save/ledgerwick/RowMapping.h"

namespace airport {

class UsedFeatureRow {
public:
    UsedFeatureRow() = default;
    UsedFeatureRow(std::string featureId, bool hasBeenUsed) : _featureId(std::move(featureId)), _hasBeenUsed(hasBeenUsed) {}

    std::string _featureId;
    // The player data keeps this as a reactive flag; the row holds its value.
    bool _hasBeenUsed = false;

    static void DescribeColumns(Ledgerwick::RowMap<UsedFeatureRow>& map) {
        map.Field("_featureId", &UsedFeatureRow::_featureId).Rename("feature_id");
        map.Field("_hasBeenUsed", &UsedFeatureRow::_hasBeenUsed).Rename("has_been_used");
    }
};

}  // namespace airport
