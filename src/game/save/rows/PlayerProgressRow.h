/*
 * Carries level, progress ratio and experience as one snapshot between the game and the save.
 * OfPlayer builds it from the current player, and DescribeColumns maps the fields to their
 * columns.
 */
#pragma once
// The player's level and experience, the single row of table "player_progress".
#include <cstdint>

#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class PlayerProgressRow : public DatabaseRow {
public:
    PlayerProgressRow() = default;
    // The parameters start with experience while the fields start with level. The numeric types
    // convert implicitly, so arguments in field order would compile and store the wrong values.
    PlayerProgressRow(int64_t experience, int32_t level, float levelProgressRatio)
        : _level(level), _levelProgressRatio(levelProgressRatio), _experience(experience) {}
    // The player's current experience, level and ratio (PlayerLevelManager).
    static PlayerProgressRow OfPlayer();
    int32_t Level() const { return _level; }
    float LevelProgressRation() const { return _levelProgressRatio; }
    int64_t Experience() const { return _experience; }

    // The fields are public and can be changed directly; nothing here recomputes the ratio when
    // level or experience changes.
    int32_t _level = 0;
    float _levelProgressRatio = 0;
    int64_t _experience = 0;

    static void DescribeColumns(Ledgerwick::RowMap<PlayerProgressRow>& map) {
        map.Field("_level", &PlayerProgressRow::_level).Rename("current_lvl");
        map.Field("_levelProgressRatio", &PlayerProgressRow::_levelProgressRatio).Rename("current_lvl_progress_ratio");
        map.Field("_experience", &PlayerProgressRow::_experience).Rename("current_xp");
    }
};

}  // namespace airport
