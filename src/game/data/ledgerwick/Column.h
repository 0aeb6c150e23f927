#pragma once
// A column definition of CREATE TABLE or ALTER TABLE ... ADD COLUMN.
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "game/data/ledgerwick/ColumnName.h"
#include "game/data/ledgerwick/ForeignKey.h"
#include "game/data/ledgerwick/QueryElement.h"
#include "game/data/ledgerwick/TypeAffinity.h"
#include "game/data/ledgerwick/Value.h"

namespace Ledgerwick {

// An argument error naming its parameter, as the builder raises for a refused column.
class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

class Column : public IQueryElement {
public:
    // Refuses a name holding one of UnauthorizedCharacters (a table-qualified name) with an
    // ArgumentException for "name": "ColumnName can not contains (.)".
    Column(ColumnName name, TypeAffinity type);
    static Column Block(const std::string& name, TypeAffinity type) { return Column(ColumnName(name), type); }
    static constexpr const char* UnauthorizedCharacters = ".";

    Column& PrimaryKey(std::optional<OrderType> orderType = std::nullopt, bool autoIncrement = false);
    Column& Unique();
    Column& NotNull();
    // The default is written as a value (numbers bare, texts quoted) or as a raw fragment.
    Column& Default(Value value);
    Column& Default(Sql fragment);
    Column& References(TableName foreignTable, ColumnName foreignColumn,
                       std::optional<OnDeleteUpdateAction> onUpdateAction = std::nullopt,
                       std::optional<OnDeleteUpdateAction> onDeleteAction = std::nullopt);

    const ColumnName& Name() const { return name_; }
    TypeAffinity Affinity() const { return typeAffinity_; }
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    ColumnName name_;
    TypeAffinity typeAffinity_;
    bool primaryKey_ = false;
    std::optional<OrderType> primaryKeyOrderType_;
    bool primaryKeyAutoIncrement_ = false;
    bool unique_ = false;
    bool notNull_ = false;
    bool hasDefault_ = false;
    std::string defaultValue_;
    std::optional<ForeignKey> foreignKey_;
};

}  // namespace Ledgerwick
