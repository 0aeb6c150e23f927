#pragma once
// One placed buildable in the table of its kind. The common type through which rows of any kind
// are handled (the stashed buildables of a kind, for example).
#include <cstdint>
#include <string>

#include "game/data/core/BuilderStatus.h"
#include "game/save/rows/PlacedObjectRow.h"

namespace airport {

class IBuildable;

class BuildableRow : public PlacedObjectRow {
public:
    BuildableRow() = default;
    // Construction dates go through the shared conversion (a date in or before 1980, the unset
    // date, saves as 1 January 1980 at local midnight).
    explicit BuildableRow(const IBuildable& buildable);

    const std::string& UID() const { return _uid; }
    const std::string& TemplateId() const { return _templateId; }
    const std::string& SkinId() const { return _skinId; }
    int64_t ConstructionIrlStartTime() const { return _constructionIrlStartTime; }
    int64_t ConstructionIrlEndTime() const { return _constructionIrlEndTime; }
    int64_t ActivationDate() const { return _activationDate; }
    bool IsDefaultBuildable() const { return _isDefaultBuildable; }
    bool IsStashed() const { return _isStashed; }
    // The stored status parsed without regard to case; std::invalid_argument for a text that
    // names no member.
    airport::BuilderStatus BuilderStatus() const;
    void SetTemplateId(std::string id) { _templateId = std::move(id); }
    void SetSkinId(std::string id) { _skinId = std::move(id); }

    // " - Unique ID: <uid> | BuilderStatus: <status> | ConstructionStartTime: <n> | ..."
    std::string ToString() const;
    // Fails as the properties would on a stored value they cannot read back.
    void CheckStoredValues() const { (void)BuilderStatus(); }

    template <class R>
    static void DescribeColumns(Ledgerwick::RowMap<R>& map) {
        map.Field("_uid", &BuildableRow::_uid).Rename("buildable_uid");
        map.Field("_templateId", &BuildableRow::_templateId).Rename("prefab_id");
        map.Field("_skinId", &BuildableRow::_skinId).Rename("skin_id");
        map.Field("_constructionIrlStartTime", &BuildableRow::_constructionIrlStartTime).Rename("construction_irl_start_time");
        map.Field("_constructionIrlEndTime", &BuildableRow::_constructionIrlEndTime).Rename("construction_irl_end_time");
        map.Field("_activationDate", &BuildableRow::_activationDate).Rename("activation_game_date");
        map.Field("_builderStatus", &BuildableRow::_builderStatus).Rename("builder_status");
        map.Field("_isDefaultBuildable", &BuildableRow::_isDefaultBuildable).Rename("default_buildable");
        map.Field("_isStashed", &BuildableRow::_isStashed).Rename("stashed");
        PlacedObjectRow::DescribeColumns(map);
    }

private:
    std::string _uid;
    std::string _templateId;
    // Empty when no skin is applied; the save stores that as NULL and reads it back empty.
    std::string _skinId;
    int64_t _constructionIrlStartTime = 0;
    int64_t _constructionIrlEndTime = 0;
    int64_t _activationDate = 0;
    std::string _builderStatus;
    bool _isDefaultBuildable = false;
    bool _isStashed = false;
};

}  // namespace airport
