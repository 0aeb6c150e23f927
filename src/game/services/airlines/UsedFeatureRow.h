#pragma once
// Whether the player has used a feature, a row of the save's table "used_feature". The flag is
// reactive so that screens and missions can follow it; copies of a row share it. PlayerData holds
// the player's rows.
#include <string>

#include "rx/ReactiveProperty.h"
#include "game/data/ledgerwick/RowMapping.h"

namespace airport {

class UsedFeatureRow {
public:
    UsedFeatureRow() = default;
    UsedFeatureRow(std::string featureId, bool hasBeenUsed) : _featureId(std::move(featureId)), _hasBeenUsed(hasBeenUsed) {}

    const std::string& FeatureId() const { return _featureId; }
    const rx::ReactiveProperty<bool>& HasBeenUsed() const { return _hasBeenUsed; }
    // Sets the flag and writes it through the save's hook (ProgressRecording) at once; nothing when
    // it is already set.
    void SetUsed();

    std::string _featureId;
    rx::ReactiveProperty<bool> _hasBeenUsed{false};

    static void DescribeColumns(Ledgerwick::RowMap<UsedFeatureRow>& map) {
        map.Field("_featureId", &UsedFeatureRow::_featureId).Rename("feature_id");
        map.Field("_hasBeenUsed", &UsedFeatureRow::_hasBeenUsed).Rename("has_been_used");
    }
};

}  // namespace airport
