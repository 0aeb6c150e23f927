#pragma once
// A table constraint: an optional name, a primary key over columns and/or a unique set.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/ledgerwick/ColumnName.h"
#include "game/data/ledgerwick/QueryElement.h"
#include "game/data/ledgerwick/TypeAffinity.h"

namespace Ledgerwick {

class Constraint : public IQueryElement {
public:
    using KeyColumn = std::pair<ColumnName, std::optional<OrderType>>;

    explicit Constraint(std::optional<std::string> name = std::nullopt);

    // Each returns a new constraint with the same name, this part set and the other copied.
    Constraint PrimaryKey(std::vector<KeyColumn> columns) const;
    Constraint PrimaryKey(const std::vector<ColumnName>& columns) const;
    Constraint Unique(std::vector<ColumnName> columns) const;

    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    std::optional<std::string> name_;
    std::optional<std::vector<KeyColumn>> primaryKeys_;
    std::optional<std::vector<ColumnName>> uniques_;
};

}  // namespace Ledgerwick
