#pragma once
// The clause blocks of SELECT, UPDATE and DELETE: GROUP BY, ORDER BY and LIMIT.
#include <optional>
#include <string>

#include "game/data/ledgerwick/ColumnName.h"
#include "game/data/ledgerwick/QueryElement.h"
#include "game/data/ledgerwick/TypeAffinity.h"
#include "game/data/ledgerwick/Value.h"

namespace Ledgerwick {

class GroupBy : public IQueryElement {
public:
    explicit GroupBy(ColumnName column) : column_(std::move(column)) {}
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    ColumnName column_;
};

class OrderBy : public IQueryElement {
public:
    // The ordering term is written unescaped: a column name (letters, digits, underscores, dots)
    // or a raw fragment of the program.
    explicit OrderBy(const std::string& orderingTerm, std::optional<OrderType> orderType = std::nullopt);
    static OrderBy Raw(Sql orderingTerm, std::optional<OrderType> orderType = std::nullopt);
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    OrderBy() = default;
    std::string orderingTerm_;
    std::optional<OrderType> orderType_;
};

class Limit : public IQueryElement {
public:
    // LIMIT 0, count.
    explicit Limit(int count) : min_(0), max_(count) {}
    // Skips min rows and returns at most max rows.
    Limit(int min, int max) : min_(min), max_(max) {}
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    int min_;
    int max_;
};

}  // namespace Ledgerwick
