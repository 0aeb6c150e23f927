/*
 * Keeps level records in two lists of plain pointers: built-in ones, which the table owns, and
 * additional ones, which belong to the caller. Lookups by configuration scan both lists. The level
 * queries first pick their candidate records, then filter them by level, so the featured choice
 * decides both which lists count and the order of the answer.
 */
#include "game/data/config/BuildableLevelRewardTable.h"

#include <algorithm>

#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ConfigReader.h"

namespace airport {

// Null pointers are dropped here, so the loops over this list can dereference each record
// unchecked.
void BuildableLevelRewardTable::AddLevelingData(const std::vector<BuildableLevelingData*>& newLevelingData) {
    for (BuildableLevelingData* record : newLevelingData)
        if (record) _additionalBuildables.push_back(record);
}

// Ownership goes to owned_, while _buildables holds the plain pointer to the same object. When
// owned_ grows it moves only the smart pointers, so the returned address stays valid until Read
// clears the table.
BuildableLevelingData* BuildableLevelRewardTable::AddBuildable(std::unique_ptr<BuildableLevelingData> record) {
    owned_.push_back(std::move(record));
    _buildables.push_back(owned_.back().get());
    return _buildables.back();
}

// Matches by id rather than by address, so two configuration objects with the same id find the
// same record. A record whose buildable reference is still null is passed over.
BuildableLevelingData* BuildableLevelRewardTable::GetLevelingData(const BuildableConfiguration* buildable) const {
    if (!buildable) return nullptr;
    for (const auto* list : {&_buildables, &_additionalBuildables})
        for (BuildableLevelingData* record : *list)
            if (record->Buildable() && record->Buildable()->Id() == buildable->Id()) return record;
    return nullptr;
}

std::vector<BuildableLevelingData*> BuildableLevelRewardTable::GetOrderedFeaturedBuildables() const {
    std::vector<BuildableLevelingData*> featured;
    for (const auto* list : {&_buildables, &_additionalBuildables})
        for (BuildableLevelingData* record : *list)
            if (record->Featured()) featured.push_back(record);
    // The sort must be stable to keep list order among equals: built-in A and B with priority 2
    // and an additional C with priority 1 come out as C, A, B.
    std::stable_sort(featured.begin(), featured.end(),
                     [](const BuildableLevelingData* a, const BuildableLevelingData* b) { return a->Priority() < b->Priority(); });
    return featured;
}

// Without the featured choice, the built-in list comes back in its stored order, featured records
// included, and additional ones are left out.
std::vector<BuildableLevelingData*> BuildableLevelRewardTable::Candidates(bool featured) const {
    return featured ? GetOrderedFeaturedBuildables() : _buildables;
}

std::vector<BuildableConfiguration*> BuildableLevelRewardTable::GetBuildableUnlocked(int32_t level, bool featured) const {
    std::vector<BuildableConfiguration*> unlocked;
    for (const BuildableLevelingData* record : Candidates(featured))
        if (record->Buildable() && record->UnlockLevel() == level && !record->Buildable()->NeedsBlueprint())
            unlocked.push_back(record->Buildable());
    return unlocked;
}

std::vector<std::pair<BuildableConfiguration*, int32_t>> BuildableLevelRewardTable::GetBuildLimitIncrements(int32_t level,
                                                                                                            bool featured) const {
    std::vector<std::pair<BuildableConfiguration*, int32_t>> increments;
    for (const BuildableLevelingData* record : Candidates(featured)) {
        if (featured && !record->Featured()) continue;
        const int32_t increment = record->GetIncrement(level);
        // Zero and negative growth are both dropped, so a limit that shrinks at this level is not
        // reported.
        if (increment >= 1) increments.emplace_back(record->Buildable(), increment);
    }
    return increments;
}

void BuildableLevelRewardTable::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // Only the built-in records are replaced; the additional ones survive a second Read. Record
    // pointers handed out earlier from the built-in list end here.
    owned_.clear();
    _buildables.clear();
    if (!reader.Has("buildables")) return;
    // Each record keeps its address: the buildable references are stored into it once the pack resolves.
    for (ConfigReader& entry : reader.Children("buildables")) {
        auto record = std::make_unique<BuildableLevelingData>();
        record->Read(entry);
        entry.CheckNoUnknownFields();
        AddBuildable(std::move(record));
    }
}

}  // namespace airport
