#pragma once
// Table names and references. A name holding a hyphen or a space is put in single quotes; any
// other character than letters, digits, underscores, hyphens and spaces is refused.
#include <optional>
#include <string>

#include "game/data/ledgerwick/QueryElement.h"

namespace Ledgerwick {

class TableName : public IQueryElement {
public:
    TableName(const std::string& name);  // NOLINT: converts from text
    TableName(const char* name) : TableName(std::string(name)) {}  // NOLINT
    const std::string& Name() const { return name_; }
    // The name as given, without the quotes added for hyphens or spaces.
    const std::string& RawName() const { return raw_; }
    static bool AreQuotesNeeded(const std::string& name);
    void AppendToQueryBuilder(QueryBuilder& builder) const override { builder += name_; }

private:
    std::string raw_;
    std::string name_;
};

class TableReference : public IQueryElement {
public:
    TableReference(TableName tableName) : name_(std::move(tableName)) {}  // NOLINT
    TableReference(const std::string& name) : name_(name) {}  // NOLINT
    TableReference(const char* name) : name_(name) {}  // NOLINT
    static TableReference Block(const std::string& name) { return TableReference(name); }
    TableReference& As(const std::string& alias);
    const TableName& Table() const { return name_; }
    const std::optional<std::string>& Alias() const { return alias_; }
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    TableName name_;
    std::optional<std::string> alias_;
};

}  // namespace Ledgerwick
