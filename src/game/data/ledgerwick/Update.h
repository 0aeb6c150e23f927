#pragma once
// UPDATE ... SET ... with where, order-by and limit.
#include <string>
#include <vector>

#include "game/data/ledgerwick/Expression.h"
#include "game/data/ledgerwick/FilterClauses.h"
#include "game/data/ledgerwick/TableName.h"

namespace Ledgerwick {

class Update : public IQueryElement, public FilterClauses<Update> {
public:
    explicit Update(TableReference tableRef) : tableRef_(std::move(tableRef)) {}
    // column = value, the value rendered by its affinity; the column is written unescaped and so
    // must be a plain identifier.
    Update& Set(const std::string& columnName, Value value, TypeAffinity type);
    // column = a raw expression of the program (for example "counter + 1").
    Update& Set(const std::string& columnName, Expression expression);
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    struct SetTarget {
        std::string columnName;
        Expression expression;
    };
    TableReference tableRef_;
    std::vector<SetTarget> setTargets_;
};

class Delete : public IQueryElement, public FilterClauses<Delete> {
public:
    explicit Delete(TableReference tableRef) : tableRef_(std::move(tableRef)) {}
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    TableReference tableRef_;
};

}  // namespace Ledgerwick
