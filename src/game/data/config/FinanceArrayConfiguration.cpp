/*
 * Reads the finance table from the top down: the array reads its sources, each source its
 * categories, and each category its targets. Every level clears its list first, so a second Read
 * replaces the layout and ends the life of the old entries. Icons are kept as ids and fetched on
 * request.
 */
#include "game/data/config/FinanceArrayConfiguration.h"

#include <algorithm>

#include "game/data/core/ResourcesFolderLoader.h"
#include "game/data/config/ConfigReader.h"

namespace airport {
Sprite* FinanceCategoryConfiguration::Icon() const { return ResourcesFolderLoader::FetchIconById(_icon); }
Sprite* FinanceSourceConfiguration::Icon() const { return ResourcesFolderLoader::FetchIconById(_icon); }

void FinanceCategoryConfiguration::Read(ConfigReader& reader) {
    _key = reader.String("labelKey");
    _icon = reader.String("icon", std::string());
    _canExpand = reader.Bool("canExpand", true);
    _targets.clear();
    for (ConfigReader& entry : reader.Children("targets")) {
        Target target;
        target._key = entry.String("labelKey", std::string());
        target._id = entry.Enum<FinancialOperationId>("id");
        target._category = entry.Enum<FinancialOperationCategory>("category");
        // Only the pair has to be unique: one operation id may appear under two categories, and
        // one category with two ids.
        const bool duplicate = std::any_of(_targets.begin(), _targets.end(), [&target](const Target& other) {
            return other._id == target._id && other._category == target._category;
        });
        if (duplicate) reader.Fail("targets", "lists one operation kind and category twice");
        _targets.push_back(std::move(target));
    }
}

void FinanceSourceConfiguration::Read(ConfigReader& reader) {
    _key = reader.String("labelKey");
    _icon = reader.String("icon", std::string());
    _categories.clear();
    // Each category is created in the deque and read there; appending to a deque doesn't move the
    // earlier ones, so their addresses hold.
    for (ConfigReader& entry : reader.Children("categories")) _categories.emplace_back().Read(entry);
}

void FinanceArrayConfiguration::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _sources.clear();
    for (ConfigReader& entry : reader.Children("sources")) _sources.emplace_back().Read(entry);
}

}  // namespace airport
