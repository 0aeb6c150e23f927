/*
 * Gives a statement class S its optional filter clauses and chaining setters that return S itself,
 * so calls specific to S can follow. Rendering is split in two, which lets S write text of its own
 * between the condition and the ordering. The order of the setter calls does not change the SQL,
 * and an unset clause writes nothing.
 */
#pragma once
// The where, order-by and limit blocks shared by SELECT, UPDATE and DELETE. Setting a block
// replaces the one set before.
#include <optional>

#include "game/data/ledgerwick/Clauses.h"
#include "game/data/ledgerwick/Expression.h"

namespace Ledgerwick {

template <class S>
class FilterClauses {
public:
    // Inside this class Where names the setters, so the clause type needs its namespace.
    S& Where(Ledgerwick::Where where) {
        where_ = std::move(where);
        return Self();
    }
    S& Where(Sql condition) { return Where(Ledgerwick::Where(condition)); }
    S& Where(Expression condition) { return Where(Ledgerwick::Where(std::move(condition))); }
    S& OrderBy(Ledgerwick::OrderBy orderBy) {
        orderBy_ = std::move(orderBy);
        return Self();
    }
    S& OrderBy(const std::string& orderingTerm, std::optional<OrderType> orderType = std::nullopt) {
        return OrderBy(Ledgerwick::OrderBy(orderingTerm, orderType));
    }
    S& Limit(int count) {
        limit_ = Ledgerwick::Limit(count);
        return Self();
    }
    S& Limit(int from, int to) {
        limit_ = Ledgerwick::Limit(from, to);
        return Self();
    }

protected:
    void AppendFilters(QueryBuilder& builder) const {
        if (where_) where_->AppendToQueryBuilder(builder);
    }
    void AppendOrderAndLimit(QueryBuilder& builder) const {
        // SQL requires ORDER BY before LIMIT.
        if (orderBy_) orderBy_->AppendToQueryBuilder(builder);
        if (limit_) limit_->AppendToQueryBuilder(builder);
    }

    std::optional<Ledgerwick::Where> where_;
    std::optional<Ledgerwick::OrderBy> orderBy_;
    std::optional<Ledgerwick::Limit> limit_;

private:
    // Valid only when S derives from FilterClauses<S>.
    S& Self() { return static_cast<S&>(*this); }
};

}  // namespace Ledgerwick
