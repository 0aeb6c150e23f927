#pragma once
// The finance table's layout, designer data: its sources (groups of categories) in order, each
// category with the operation kinds whose ledger lines it shows, after the regrouping of the
// finance queries.
//
// Content-pack form: {"$type": "FinanceArrayConfiguration", "id", "sources": [{"key", "icon",
// "categories": [{"key", "icon", "canExpand" (default true), "targets": [{"key", "id":
// FinancialOperationId name, "category": FinancialOperationCategory name}]}]}]}. A category that
// lists one (kind, category) pair twice is refused.
#include <deque>
#include <string>
#include <vector>

#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class Sprite;

class FinanceCategoryConfiguration {
public:
    struct Target {
        std::string _key;
        FinancialOperationId _id = FinancialOperationId::Undefined;
        FinancialOperationCategory _category = FinancialOperationCategory::Default;
        const std::string& Key() const { return _key; }
        FinancialOperationId Id() const { return _id; }
        FinancialOperationCategory Category() const { return _category; }
    };

    FinanceCategoryConfiguration() = default;
    FinanceCategoryConfiguration(std::string key, std::vector<Target> targets, bool canExpand = true)
        : _key(std::move(key)), _canExpand(canExpand), _targets(std::move(targets)) {}

    const std::string& Key() const { return _key; }
    Sprite* Icon() const;
    bool CanExpand() const { return _canExpand; }
    const std::vector<Target>& Targets() const { return _targets; }
    void Read(ConfigReader& reader);

private:
    std::string _key;
    std::string _icon;
    bool _canExpand = true;
    std::vector<Target> _targets;
};

class FinanceSourceConfiguration {
public:
    FinanceSourceConfiguration() = default;
    explicit FinanceSourceConfiguration(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    Sprite* Icon() const;
    // Kept in place: the report model keys its categories by their configuration's address.
    const std::deque<FinanceCategoryConfiguration>& Categories() const { return _categories; }
    std::deque<FinanceCategoryConfiguration>& MutableCategories() { return _categories; }
    void Read(ConfigReader& reader);

private:
    std::string _key;
    std::string _icon;
    std::deque<FinanceCategoryConfiguration> _categories;
};

class FinanceArrayConfiguration : public ServerUpdatableConfig {
public:
    const std::deque<FinanceSourceConfiguration>& Sources() const { return _sources; }
    std::deque<FinanceSourceConfiguration>& MutableSources() { return _sources; }
    void Read(ConfigReader& reader) override;

private:
    std::deque<FinanceSourceConfiguration> _sources;
};

}  // namespace airport
